/*
 * Breaks a paragraph into lines with Pango, then either reports its size or draws it into a
 * texture with cairo. Measure and Typeset both go through LayOut, so they see the same lines for
 * the same paragraph, whatever scale the picture is drawn at. One font context, made on first use,
 * serves every layout. Pango counts lengths in units of 1/PANGO_SCALE, and ExtentOf turns them
 * back into the paragraph's own unit.
 */
#include "engine/graphics/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <ranges>

#include "engine/core/c_handle.h"
#include "engine/graphics/cairo_canvas.h"

namespace engine {
namespace {

// The emoji come by fallback: naming their font here would take the digits and their spaces from it too.
constexpr const char* typeface = "NanumSquareRound Bold";
constexpr float lineGap = 0.18f;
constexpr int largestSide = 8192;

using LayoutHandle = CHandle<PangoLayout, g_object_unref>;

// Without hinting a paragraph breaks at the same places at every scale.
CHandle<PangoContext, g_object_unref> MakeContext() {
  CHandle<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  return context;
}

// Korean may break between any two syllables, but reads far better broken at its spaces.
void KeepHangulWordsWhole(PangoLayout* layout) {
  const std::string_view text = pango_layout_get_text(layout);
  // Hangul syllables run from U+AC00 to U+D7A3, whose UTF-8 lead bytes are 0xEA to 0xED.
  // Continuation bytes stay below 0xC0, so they cannot match.
  const auto startsHangul = [](unsigned char byte) { return byte >= 0xEA && byte <= 0xED; };
  const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  for (const auto word : std::views::split(text, ' ')) {
    if (std::ranges::none_of(word, startsHangul) || std::ranges::count(word, '\n') > 0) continue;
    PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
    // Attribute ranges are in bytes with the end exclusive: in "ab 가나" the second word covers 3 to
    // 9.
    unbroken->start_index = word.begin() - text.begin();
    unbroken->end_index = word.end() - text.begin();
    pango_attr_list_insert(attributes.get(), unbroken);
  }
  pango_layout_set_attributes(layout, attributes.get());
}

LayoutHandle LayOut(const Paragraph& paragraph) {
  static const auto context = MakeContext();
  LayoutHandle layout(pango_layout_new(context.get()));
  const CHandle<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string(typeface));
  pango_font_description_set_absolute_size(font.get(), paragraph.fontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_spacing(layout.get(), pango_units_from_double(paragraph.fontSize * lineGap));
  pango_layout_set_width(layout.get(), paragraph.width > 0 ? pango_units_from_double(paragraph.width) : -1);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout.get(), alignments[static_cast<int>(paragraph.align)]);
  const CHandle<char, g_free> valid(g_utf8_make_valid(paragraph.text.c_str(), -1));
  pango_layout_set_text(layout.get(), valid.get(), -1);
  // Must follow the setting of the text, since the byte offsets are taken from what the layout
  // holds.
  KeepHangulWordsWhole(layout.get());
  return layout;
}

Rect ExtentOf(PangoLayout* layout) {
  PangoRectangle logical{};
  pango_layout_get_extents(layout, nullptr, &logical);
  const Vec2 corner = Vec2(logical.x, logical.y) / float{PANGO_SCALE};
  return {corner, corner + Vec2(logical.width, logical.height) / float{PANGO_SCALE}};
}

bool SplitsWord(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  for (const GSList* next = pango_layout_get_lines_readonly(layout)->next; next; next = next->next) {
    // A break inside a word has an ASCII letter or digit on both sides: "abcdef" broken after
    // "abc" gives start 3, between 'c' and 'd'. After a space or newline the first test fails, and
    // breaks between Hangul syllables do not count.
    const int start = static_cast<const PangoLayoutLine*>(next->data)->start_index;
    if (g_ascii_isalnum(text[start - 1]) && g_ascii_isalnum(text[start])) return true;
  }
  return false;
}

}  // namespace

ParagraphExtent Measure(const Paragraph& paragraph) {
  const LayoutHandle layout = LayOut(paragraph);
  return {ExtentOf(layout.get()).Size(), pango_layout_get_line_count(layout.get()), SplitsWord(layout.get())};
}

Texture Typeset(const Paragraph& paragraph, Color color, float margin, float pixelsPerUnit) {
  const LayoutHandle layout = LayOut(paragraph);
  const Rect area = ExtentOf(layout.get()).Grown(margin);
  // Rounding up keeps the last part of a pixel: 100.2 units at scale 2 give 201 pixels. The lower
  // bound gives even an empty paragraph a picture.
  CairoCanvas canvas(glm::clamp(IVec2(glm::ceil(area.Size() * pixelsPerUnit)), 1, largestSide));
  cairo_scale(canvas.Context(), pixelsPerUnit, pixelsPerUnit);
  // Brings the area's corner to the picture's origin, in paragraph units because the scale is
  // already set. With text starting at x = 40 and a margin of 4 the corner is 36, so the text
  // lands 4 units in.
  cairo_move_to(canvas.Context(), -area.min.x, -area.min.y);
  cairo_set_source_rgba(canvas.Context(), color.r, color.g, color.b, color.a);
  pango_cairo_show_layout(canvas.Context(), layout.get());
  return canvas.ToTexture();
}

}  // namespace engine
