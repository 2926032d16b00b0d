#include "engine/graphics/svg_image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ascii.h"
#include "engine/graphics/cairo_canvas.h"
#include "engine/graphics/codecs.h"
#include "engine/graphics/inline_pictures.h"

namespace engine {
namespace {

constexpr std::size_t maxTextBytes = 16 << 20;
// The library follows a chain of references, such as a use of a use or a pattern filled with a pattern, on
// the stack, and a chain of some hundreds overflows it. Counting every reference bounds the longest chain.
constexpr std::size_t maxReferences = 256;
constexpr std::string_view gzipSignature = "\x1F\x8B";
constexpr double cssDotsPerInch = 96;
// The library unpacks a picture inside the drawing whole, whatever size it is drawn at, and a small text can
// hold a huge picture of one colour. These are more pixels than any page needs.
constexpr std::int64_t maxInlinePixels = 2048 * 2048;
// What percentages refer to in a drawing that states no size.
constexpr RsvgRectangle defaultViewport{0, 0, 1024, 1024};

[[noreturn]] void Fail(GError* error) {
  const CHandle<GError, g_error_free> owned(error);
  throw PictureError(fmt::format("Bad SVG: {}", error ? error->message : "no text"));
}

bool HasArea(const RsvgRectangle& rect) {
  const Vec2 size(rect.width, rect.height);
  return size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y);
}

std::optional<RsvgRectangle> StatedViewport(RsvgHandle* handle) {
  RsvgRectangle rect{};
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &rect.width, &rect.height) && HasArea(rect))
    return rect;
  gboolean hasViewBox = false;
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &rect);
  if (hasViewBox && HasArea(rect)) return RsvgRectangle{0, 0, rect.width, rect.height};
  return std::nullopt;
}

// What may begin a reference: an address attribute, a CSS url() in any case, and a CSS escape, which could
// spell either.
std::size_t References(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto startsWith = [&](std::string_view word) {
      return EqualsIgnoringAsciiCase(text.substr(i, word.size()), word);
    };
    count += text[i] == '\\' || startsWith("href") || startsWith("url(");
  }
  return count;
}

// The text shows every reference that it holds, unless entities put together what it does not show.
void CheckReferences(std::string_view text) {
  if (text.find("<!ENTITY") != text.npos) throw PictureError("The SVG text declares entities");
  if (References(text) > maxReferences) throw PictureError("The SVG text holds too many references");
}

RsvgRectangle InkedArea(RsvgHandle* handle) {
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle, nullptr, &defaultViewport, &ink, nullptr, &error))
    Fail(error);
  return HasArea(ink) ? ink : defaultViewport;
}

}  // namespace

struct SvgImage::Document {
  CHandle<RsvgHandle, g_object_unref> handle;
  RsvgRectangle viewport{};  // What the drawing is laid out in.
  RsvgRectangle shown{};     // What is fitted into a picture.
};

SvgImage::SvgImage(std::string_view text) : document_(std::make_unique<Document>()) {
  if (text.size() > maxTextBytes) throw PictureError("The SVG text is too long");
  // The library would unpack compressed text to any length.
  if (text.empty() || text.starts_with(gzipSignature)) Fail(nullptr);
  CheckReferences(text);
  if (InlinePicturePixels(text) > maxInlinePixels)
    throw PictureError("The SVG text holds pictures that are too large");

  // With no base address the library refuses every reference that leads outside the text.
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) Fail(error);
  document_->handle.reset(handle);
  rsvg_handle_set_dpi(handle, cssDotsPerInch);

  const auto stated = StatedViewport(handle);
  document_->viewport = stated.value_or(defaultViewport);
  document_->shown = stated ? *stated : InkedArea(handle);
}

SvgImage::SvgImage(SvgImage&&) noexcept = default;
SvgImage& SvgImage::operator=(SvgImage&&) noexcept = default;
SvgImage::~SvgImage() = default;

Vec2 SvgImage::NaturalSize() const { return {document_->shown.width, document_->shown.height}; }

Texture SvgImage::Render(IVec2 size) const {
  const RsvgRectangle& shown = document_->shown;
  const double scale = std::min(size.x / shown.width, size.y / shown.height);

  CairoCanvas canvas(size);
  cairo_t* context = canvas.Context();
  cairo_translate(context, size.x / 2.0, size.y / 2.0);
  cairo_scale(context, scale, scale);
  cairo_translate(context, -shown.x - shown.width / 2, -shown.y - shown.height / 2);
  // What hangs over the edge of the page must not show in the margins.
  cairo_rectangle(context, shown.x, shown.y, shown.width, shown.height);
  cairo_clip(context);

  GError* error = nullptr;
  if (const cairo_status_t status = cairo_status(context)) throw PictureError(cairo_status_to_string(status));
  if (!rsvg_handle_render_document(document_->handle.get(), context, &document_->viewport, &error))
    Fail(error);
  return canvas.ToTexture();
}

}  // namespace engine
