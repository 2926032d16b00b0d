#include "engine/window/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr Rgba surround{0x3B, 0x2A, 0x4A, 255};

bool IsUpright(const Affine& transform) { return transform.linear[0].y == 0 && transform.linear[1].x == 0; }

// An opaque rectangle of one colour over all of the area.
bool Hides(const Patch& patch, const Rect& area) {
  if (patch.texture || patch.layer || patch.color.a < 1 || !IsUpright(patch.toOutput)) return false;
  if (patch.cornerRadius != 0 || patch.softness != 0 || patch.rim != 0) return false;
  const Rect drawn = patch.toOutput.Bounds(patch.rect);
  const auto isWithin = [&area](const Rect& rect) {
    return Rect{glm::round(rect.min), glm::round(rect.max)}.Intersection(area) == area;
  };
  return isWithin(drawn) && isWithin(patch.clip);
}

// Moves an upright patch onto whole pixels. A picture within a pixel of its own size gets exactly that size,
// which keeps text and icons crisp.
void SnapToPixels(Patch& patch) {
  const Rect drawn = patch.toOutput.Bounds(patch.rect);
  Rect snapped{glm::round(drawn.min), glm::round(drawn.max)};
  if (patch.texture) {
    const Vec2 texels = glm::round(Vec2(patch.texture->Size()) * patch.uv.Size());
    if (glm::all(glm::lessThanEqual(glm::abs(texels - drawn.Size()), Vec2(1))))
      snapped.max = snapped.min + texels;
  } else if (patch.layer) {
    snapped.max = snapped.min + Vec2(patch.layer->size);
  }
  const float scale = patch.toOutput.Scale().x;
  patch.cornerRadius *= scale;
  patch.softness *= scale;
  patch.rim *= scale;
  patch.rect = snapped;
  // A mirrored picture keeps its mirroring in its texture, which now runs the other way.
  if (patch.toOutput.linear[0].x < 0) std::swap(patch.uv.min.x, patch.uv.max.x);
  if (patch.toOutput.linear[1].y < 0) std::swap(patch.uv.min.y, patch.uv.max.y);
  patch.toOutput = {};
}

// The last patch that hides the whole area, below which nothing shows there; null if none does.
const Patch* FindHider(const DrawList& list, const Rect& area) {
  const auto hider = std::ranges::find_if(list.patches | std::views::reverse,
                                          [&area](const Patch& patch) { return Hides(patch, area); });
  return hider == list.patches.rend() ? nullptr : &*hider;
}

Rect OnScreen(const Patch& patch) { return {glm::round(patch.clip.min), glm::round(patch.clip.max)}; }

// Where a patch, once on whole pixels, may change the pixels within its clip.
Rect Reach(const Patch& placed, const Rect& onScreen) {
  return placed.toOutput.Bounds(placed.rect.Grown(placed.softness)).Grown(1).Intersection(onScreen);
}

// The top left corner of a rectangle of the frame, in pixels from the window's top left.
SDL_Point InWindow(const Rect& rect, int frameHeight, const SDL_Rect& place) {
  return {place.x + static_cast<int>(rect.min.x), place.y + frameHeight - static_cast<int>(rect.max.y)};
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// The bands of `area` around a rectangle within it: below, above, left and right.
std::array<Rect, 4> Around(const Rect& area, const Rect& within) {
  return {Rect{area.min, {area.max.x, within.min.y}}, Rect{{area.min.x, within.max.y}, area.max},
          Rect{{area.min.x, within.min.y}, {within.min.x, within.max.y}},
          Rect{{within.max.x, within.min.y}, {area.max.x, within.max.y}}};
}

// A layer that alone covers part of an area, over nothing but one plain colour: a ground or a patch hiding
// it.
struct LoneLayer {
  const Patch* patch;
  // Its picture, on whole pixels.
  Rect placed;
  Rect covered;
  Rgba ground;
  // Where the other patches drawn over the ground may change pixels.
  std::vector<Rect> others;
};

std::optional<LoneLayer> FindLoneLayer(const DrawList& list, const Rect& area) {
  const Patch* hider = FindHider(list, area);
  const Color ground = hider ? hider->color : list.background.WithAlpha(1);
  std::optional<LoneLayer> lone;
  std::vector<Rect> others;
  const auto above = static_cast<std::size_t>(hider ? hider - list.patches.data() + 1 : 0);
  for (const Patch& patch : std::span(list.patches).subspan(above)) {
    // Snapping moves a patch by less than a pixel, so one that stays clear of the area by more is left alone.
    const Rect near = patch.toOutput.Bounds(patch.rect.Grown(patch.softness)).Grown(2).Intersection(area);
    if (near.IsEmpty()) continue;
    Patch placed = patch;
    const bool isUpright = IsUpright(patch.toOutput);
    if (isUpright) SnapToPixels(placed);
    const Rect reach = Reach(placed, OnScreen(patch)).Intersection(area);
    if (placed.rect.IsEmpty() || reach.IsEmpty()) continue;
    const bool isPlainLayer = patch.layer && isUpright && patch.toOutput.linear[0].x > 0 &&
                              patch.toOutput.linear[1].y > 0 && patch.color == colors::white &&
                              patch.cornerRadius == 0 && patch.softness == 0 && patch.rim == 0;
    if (isPlainLayer && !lone) {
      lone = {&patch, placed.rect, placed.rect.Intersection(OnScreen(patch)).Intersection(area),
              ground.ToPixel()};
    } else {
      others.push_back(reach);
    }
  }
  if (!lone || lone->covered.IsEmpty()) return {};
  if (std::ranges::any_of(others, [&lone](const Rect& other) { return Overlap(other, lone->covered); }))
    return {};
  lone->others = std::move(others);
  return lone;
}

constexpr Uint32 needs = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;

bool HasWhatTheFramesNeed(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & needs) == needs;
}

// The one that SDL_RENDER_DRIVER names, if it can draw the frames. SDL's own software renderer cannot blend
// premultiplied colours, and would crash at the first picture, so then the first renderer that can is taken.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
  if (SDL_Renderer* named = SDL_CreateRenderer(window, -1, needs)) {
    if (HasWhatTheFramesNeed(named)) return named;
    SDL_DestroyRenderer(named);
  }
  for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(driver, &info) != 0 || (info.flags & needs) != needs) continue;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, needs)) return renderer;
  }
  return Checked<SDL_Renderer>(nullptr);
}

}  // namespace

Renderer::Renderer(SDL_Window* window)
    : renderer_(MakeRenderer(window)),
      textures_(renderer_.get()),
      showPart_(FindPartialPresent(renderer_.get())),
      put_(showPart_ ? FindDirectPut(window, renderer_.get()) : PutPicture()) {}

IVec2 Renderer::OutputSize() const {
  IVec2 size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Renderer::Present(const DrawList& list, const Rect& changed, bool verticalSync) {
  SDL_Renderer* renderer = renderer_.get();
  DrawLayers(list.patches);
  if (std::exchange(verticalSync_, verticalSync) != verticalSync) SDL_RenderSetVSync(renderer, verticalSync);
  const bool isNewFrame = std::exchange(frameSize_, list.size) != list.size;
  if (isNewFrame) frame_.reset();
  // The screen keeps the frame before only as long as the window kept its size. The window tells of anything
  // else that spoils it, such as being covered or hidden, by asking for the whole frame.
  const IVec2 output = OutputSize();
  const bool isNewOutput = std::exchange(outputSize_, output) != output;
  const Rect whole{{}, list.size};
  const Rect part = isNewFrame || isNewOutput ? whole : changed.Intersection(whole);
  const SDL_Rect place{(output.x - list.size.x) / 2, (output.y - list.size.y) / 2, list.size.x, list.size.y};
  showPart_ ? PresentInPlace(list, part, place) : PresentKept(list, part, place);
  // Some drivers, Mesa's software one among them, take up the window's new size only at the swap after it,
  // and would show the first frame in it cut and shifted.
  if (isNewOutput) showPart_ ? PresentInPlace(list, whole, place) : PresentKept(list, whole, place);
}

void Renderer::PresentInPlace(const DrawList& list, const Rect& part, const SDL_Rect& place) {
  SDL_Renderer* renderer = renderer_.get();
  const Rect whole{{}, list.size};
  if (isBackBufferKept_ && part != whole && PutLoneLayer(list, part, place)) return;
  const Rect drawn = isBackBufferKept_ ? part : whole;
  if (drawn == whole) stale_ = {};
  SDL_SetRenderTarget(renderer, nullptr);
  if (!isBackBufferKept_) ClearSurround(list.size);
  SDL_RenderSetViewport(renderer, &place);
  Draw(list, drawn, nullptr);
  if (part != whole) {
    SDL_RenderFlush(renderer);
    isBackBufferKept_ = Show(part, place);
    if (isBackBufferKept_) return;
  }
  SwapWhole(list);
}

bool Renderer::PutLoneLayer(const DrawList& list, const Rect& part, const SDL_Rect& place) {
  const auto lone = put_ ? FindLoneLayer(list, part) : std::nullopt;
  const LaidLayer* laid = lone ? Laid(lone->patch->layer, lone->ground) : nullptr;
  if (!laid) return false;
  const IVec2 size = lone->patch->layer->size;
  const Rect& covered = lone->covered;
  // Rows from the top, in the picture and in the window.
  const IVec2 from(covered.min.x - lone->placed.min.x, lone->placed.max.y - covered.max.y);
  const IVec2 extent = covered.Size();
  const SDL_Point to = InWindow(covered, list.size.y, place);
  if (!put_({laid->pixels.data(), size.x, size.y}, {from.x, from.y, extent.x, extent.y}, to)) return false;
  Lag(covered);

  // Around the layer, what shows only the ground is put as well, and the rest drawn.
  std::vector<Rect> drawn;
  for (const Rect& band : Around(part, covered)) {
    if (band.IsEmpty()) continue;
    if (std::ranges::any_of(lone->others, [&band](const Rect& other) { return Overlap(other, band); }) ||
        !PutGround(band, lone->ground, list.size.y, place))
      drawn.push_back(band);
  }
  if (drawn.empty()) return true;
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetViewport(renderer, &place);
  for (const Rect& band : drawn) Draw(list, band, nullptr);
  SDL_RenderFlush(renderer);
  if (!std::ranges::all_of(drawn, [&](const Rect& band) { return Show(band, place); })) SwapWhole(list);
  return true;
}

// Laid as the window draws it, and so alike to the pixel. A picture seen for the first time is left to
// drawing, since most pictures that a pressed part or a fade brings last a frame.
const Renderer::LaidLayer* Renderer::Laid(const std::shared_ptr<const LayerPicture>& picture, Rgba ground) {
  const auto kept = laid_.find(picture.get());
  if (kept == laid_.end() || kept->second.source.lock() != picture || kept->second.ground != ground) {
    laid_.insert_or_assign(picture.get(), LaidLayer{picture, ground, {}});
    return nullptr;
  }
  if (!kept->second.pixels.empty()) return &kept->second;
  const IVec2 size = picture->size;
  const Rect whole{{}, size};
  const DrawList alone{size, Color::Of(ground), {Patch{.rect = whole, .clip = whole, .layer = picture}}};
  const SdlTexture target = MakeTarget(size);
  Draw(alone, whole, target.get());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
  // From a target texture SDL gives the rows as drawn, which is from the top.
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       size.x * int{sizeof(std::uint32_t)});
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  LaidLayer& laid = laid_[picture.get()];
  laid.pixels = std::move(pixels);
  return &laid;
}

bool Renderer::PutGround(const Rect& band, Rgba ground, int height, const SDL_Rect& place) {
  const IVec2 size = band.Size();
  const auto pixel = static_cast<std::uint32_t>(ground.b | ground.g << 8 | ground.r << 16 | 0xFFu << 24);
  groundPixels_.assign(static_cast<std::size_t>(size.x) * size.y, pixel);
  if (!put_({groundPixels_.data(), size.x, size.y}, {0, 0, size.x, size.y}, InWindow(band, height, place)))
    return false;
  Lag(band);
  return true;
}

void Renderer::Lag(const Rect& put) { stale_ = stale_.IsEmpty() ? put : stale_.Union(put); }

// A swap shows the back buffer whole, so what was put on screen past it is drawn into it first.
void Renderer::SwapWhole(const DrawList& list) {
  if (!stale_.IsEmpty()) Draw(list, stale_, nullptr);
  stale_ = {};
  SDL_RenderPresent(renderer_.get());
  isBackBufferKept_ = false;
}

bool Renderer::Show(const Rect& part, const SDL_Rect& place) {
  const SDL_Rect from = FromTop(part);
  return showPart_({place.x + from.x, outputSize_.y - place.y - from.y - from.h, from.w, from.h});
}

void Renderer::PresentKept(const DrawList& list, const Rect& part, const SDL_Rect& place) {
  SDL_Renderer* renderer = renderer_.get();
  if (!frame_) frame_ = MakeTarget(list.size);
  Draw(list, part, frame_.get());
  SDL_SetRenderTarget(renderer, nullptr);
  ClearSurround(list.size);
  SDL_RenderCopy(renderer, frame_.get(), nullptr, &place);
  SDL_RenderPresent(renderer);
}

void Renderer::ClearSurround(IVec2 frameSize) {
  if (frameSize == outputSize_) return;
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, surround.r, surround.g, surround.b, surround.a);
  SDL_RenderClear(renderer);
}

void Renderer::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Rgba pixel;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Texture Renderer::Capture(const DrawList& list) {
  const auto [width, height] = std::pair(list.size.x, list.size.y);
  const SdlTexture target = MakeTarget(list.size);
  DrawLayers(list.patches);
  Draw(list, {{}, list.size}, target.get());

  Texture picture(list.size);
  const auto pixels = picture.EditAll();
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                       width * int{sizeof(Rgba)});
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  const PixelRows rows = picture.Edit(picture.Bounds());
  for (int y = 0; y < height / 2; ++y) std::ranges::swap_ranges(rows.Row(y), rows.Row(height - 1 - y));
  return picture;
}

SdlTexture Renderer::MakeTarget(IVec2 size) const {
  SdlTexture target(Checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, size.x, size.y)));
  SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
  return target;
}

SDL_Rect Renderer::FromTop(const Rect& rect) const {
  const IVec2 topLeft(rect.min.x, height_ - rect.max.y);
  const IVec2 size = rect.Size();
  return {topLeft.x, topLeft.y, size.x, size.y};
}

void Renderer::Draw(const DrawList& list, const Rect& area, SDL_Texture* target) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderTarget(renderer, target);
  height_ = static_cast<float>(list.size.y);

  // Neither the ground nor any patch below one that hides the whole area is drawn.
  const Patch* hider = FindHider(list, area);
  const std::ptrdiff_t firstShown = hider ? hider - list.patches.data() : 0;
  if (!hider) {
    const Rgba ground = list.background.ToPixel();
    const SDL_Rect cleared = FromTop(area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, 255);
    SDL_RenderFillRect(renderer, &cleared);
  }

  SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
  for (std::ptrdiff_t i = 0; std::cmp_less(i, list.patches.size()); ++i) {
    Draw(list.patches[i], i < firstShown ? Rect{} : area);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  textures_.EndFrame();
  std::erase_if(layers_, [](const auto& entry) { return entry.second.source.expired(); });
  std::erase_if(laid_, [](const auto& entry) { return entry.second.source.expired(); });
}

// Before the frame, whose target and viewport a picture drawn in its midst would change. The window is the
// target again afterwards: SDL gives a target's size as the output's.
void Renderer::DrawLayers(const std::vector<Patch>& patches) {
  SDL_Renderer* renderer = renderer_.get();
  for (const Patch& patch : patches) {
    if (!patch.layer) continue;
    LayerCopy& copy = layers_[patch.layer.get()];
    if (!copy.source.expired()) continue;
    const LayerPicture& picture = *patch.layer;
    DrawLayers(picture.patches);
    copy = {patch.layer, MakeTarget(picture.size)};
    SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
    SDL_SetRenderTarget(renderer, copy.texture.get());
    height_ = static_cast<float>(picture.size.y);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
    const Rect whole{{}, picture.size};
    for (const Patch& inner : picture.patches) Draw(inner, whole);
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  SDL_SetRenderTarget(renderer, nullptr);
}

void Renderer::Draw(Patch patch, const Rect& area) {
  const Rect onScreen = OnScreen(patch);
  if (IsUpright(patch.toOutput)) SnapToPixels(patch);
  const Rect reach = Reach(patch, onScreen);
  if (patch.rect.IsEmpty() || reach.IsEmpty()) return;

  // Also for a patch outside the area, whose copy would otherwise count as unused.
  SDL_Texture* texture = nullptr;
  if (patch.layer) {
    texture = layers_.at(patch.layer.get()).texture.get();
    // Drawn from the top, as the window is.
    patch.uv = {{0, 1}, {1, 0}};
  } else if (patch.texture) {
    const Vec2 texelsPerPixel = Vec2(patch.texture->Size()) * glm::abs(patch.uv.Size()) /
                                (patch.rect.Size() * patch.toOutput.Scale());
    const auto copy = textures_.Get(patch.texture, std::min(texelsPerPixel.x, texelsPerPixel.y));
    texture = copy.texture;
    patch.uv = {patch.uv.min * copy.extent, patch.uv.max * copy.extent};
  }

  if (reach.Intersection(area).IsEmpty()) return;

  vertices_.clear();
  indices_.clear();
  const bool isPlain = patch.cornerRadius == 0 && patch.softness == 0 && patch.rim == 0;
  isPlain && (texture || IsUpright(patch.toOutput)) ? AddRectangle(patch) : AddRounded(patch);

  const SDL_Rect scissor = FromTop(onScreen.Intersection(area));
  SDL_RenderSetClipRect(renderer_.get(), &scissor);
  SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Renderer::AddRectangle(const Patch& patch) {
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    AddVertex(patch, patch.rect.At(corner), 1);
  }
  indices_ = {0, 1, 2, 0, 2, 3};
}

// Bands between contours fade the edges, which smooths them at any size without a texture.
void Renderer::AddRounded(const Patch& patch) {
  const float scale = patch.toOutput.Scale().x;
  const float deepest = std::min(patch.rect.Width(), patch.rect.Height()) / 2;
  const float pixel = 1 / scale;
  const float fade = std::min(std::max(patch.softness, pixel) / 2, deepest);
  const bool isHollow = patch.rim > 0 && patch.rim + pixel < deepest;
  const int steps =
      std::clamp(static_cast<int>(std::sqrt(std::min(patch.cornerRadius, deepest) * scale) * 1.3f), 1, 32);

  AddContour(patch, {-fade, 0}, steps);
  const int perContour = static_cast<int>(vertices_.size());
  AddContour(patch, {fade, 1}, steps);
  if (isHollow) {
    AddContour(patch, {std::max(fade, patch.rim - pixel / 2), 1}, steps);
    AddContour(patch, {std::max(fade, patch.rim + pixel / 2), 0}, steps);
  }

  const int innermost = static_cast<int>(vertices_.size()) - perContour;
  for (int i = 0; i < innermost; ++i) {
    const int next = (i + 1) % perContour == 0 ? i + 1 - perContour : i + 1;
    indices_.insert(indices_.end(), {i, next, i + perContour, next, next + perContour, i + perContour});
  }
  if (isHollow) return;
  // Cutting off every second vertex, round after round, leaves a few large triangles instead of long slivers.
  for (int stride = 1; stride * 2 < perContour + 1; stride *= 2) {
    for (int i = 0; i + stride < perContour; i += 2 * stride) {
      const int last = i + 2 * stride < perContour ? i + 2 * stride : 0;
      indices_.insert(indices_.end(), {innermost + i, innermost + i + stride, innermost + last});
    }
  }
}

void Renderer::AddContour(const Patch& patch, Contour contour, int stepsPerCorner) {
  const float deepest = std::min(patch.rect.Width(), patch.rect.Height()) / 2;
  const float radius = std::max(0.0f, std::min(patch.cornerRadius, deepest) - contour.inset);
  const Rect centres = patch.rect.Grown(-contour.inset - radius);
  float quarter = 0;
  for (const Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
    for (int step = 0; step <= stepsPerCorner; ++step) {
      const float turn = quarter + static_cast<float>(step) / static_cast<float>(stepsPerCorner);
      const float angle = turn * std::numbers::pi_v<float> / 2;
      AddVertex(patch, centres.At(corner) + radius * Vec2(std::cos(angle), std::sin(angle)), contour.opacity);
    }
    ++quarter;
  }
}

void Renderer::AddVertex(const Patch& patch, Vec2 point, float opacity) {
  const Vec2 position = patch.toOutput(point);
  const Vec2 uv = glm::clamp(patch.uv.At(patch.rect.FractionOf(point)), 0.0f, 1.0f);
  const Rgba color = Lerp(colors::clear, patch.color.WithAlpha(1), patch.color.a * opacity).ToPixel();
  vertices_.push_back(
      {{position.x, height_ - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
}

}  // namespace engine
