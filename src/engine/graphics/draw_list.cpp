#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// How far snapping, smoothing and filtering can carry a patch beyond its edge, in pixels. A layer's picture
// is put on whole pixels, one to a pixel, which moves its edge by at most half a pixel.
constexpr float bleed = 4;
constexpr float layerBleed = 1;

class Damage {
 public:
  void Add(const Patch& patch) { Add(patch, patch.rect.Grown(patch.softness)); }

  // The same patch in both frames, perhaps with an edited texture; or two different ones.
  void AddChange(const Patch& before, const Patch& after) {
    if (before == after) return;
    Patch edited = before;
    edited.textureVersion = after.textureVersion;
    if (edited != after) {
      Add(before);
      Add(after);
      return;
    }
    const auto place = [&after](IVec2 texel) {
      return after.rect.At(after.uv.FractionOf(Vec2(texel) / Vec2(after.texture->Size())));
    };
    after.texture->ForEachChange(before.textureVersion, [&](const PixelRect& area) {
      Add(after, {place(area.min - 1), place(area.max + 1)});
    });
  }

  [[nodiscard]] Rect Bounds() const {
    return bounds_ ? Rect{glm::floor(bounds_->min), glm::ceil(bounds_->max)} : Rect{};
  }

 private:
  void Add(const Patch& patch, const Rect& part) {
    const Rect area =
        patch.toOutput.Bounds(part).Grown(patch.layer ? layerBleed : bleed).Intersection(patch.clip);
    if (!area.IsEmpty()) bounds_ = bounds_ ? bounds_->Union(area) : area;
  }

  std::optional<Rect> bounds_;
};

}  // namespace

Rect Difference(const DrawList& before, const DrawList& after) {
  if (before.size != after.size || before.background != after.background) return {{}, after.size};

  // Patches that come or go do so in one place as a rule, so the lists are paired off from both ends.
  std::span<const Patch> old = before.patches;
  std::span<const Patch> now = after.patches;
  while (!old.empty() && !now.empty() && old.back() == now.back()) {
    old = old.first(old.size() - 1);
    now = now.first(now.size() - 1);
  }
  const std::size_t paired = std::min(old.size(), now.size());
  Damage damage;
  for (std::size_t i = 0; i < paired; ++i) damage.AddChange(old[i], now[i]);
  for (const Patch& patch : (old.size() > paired ? old : now).subspan(paired)) damage.Add(patch);
  return damage.Bounds();
}

}  // namespace engine
