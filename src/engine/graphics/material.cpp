/*
 * Keeps a material's properties and keywords in plain lists that are searched from the front, and
 * spreads a shader's work over the rows of a texture. A property set again keeps its place in the
 * list, which is what gives Layers its stable order.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/core/workers.h"

namespace engine {

void Material::Set(PropertyId id, Value value) {
  const auto found = std::ranges::find(properties_, id, &Property::id);
  (found == properties_.end() ? properties_.emplace_back(Property{id}) : *found).value = std::move(value);
}

std::vector<TexturePtr> Material::Layers() const {
  std::vector<TexturePtr> layers;
  for (const Property& property : properties_) {
    const auto* texture = std::get_if<TexturePtr>(&property.value);
    if (texture && *texture) layers.push_back(*texture);
  }
  return layers;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(keywords_, keyword) != keywords_.end();
}

const Material::Value* Material::Find(PropertyId id) const {
  const auto found = std::ranges::find(properties_, id, &Property::id);
  return found == properties_.end() ? nullptr : &found->value;
}

void ShadeRows(Texture& target, const PixelRect& area,
               const std::function<void(int, std::span<Rgba>)>& shade) {
  // Below this many pixels, waking the workers takes longer than the work.
  constexpr int worthSharing = 1 << 20;
  constexpr int bandHeight = 64;

  // Edit unpacks the texture and stamps its tiles, so it runs once here, before any worker touches
  // the pixels.
  const PixelRows rows = target.Edit(area);
  const PixelRect& inside = rows.Area();
  const auto shadeBand = [&](int from, int to) {
    // Row starts at the area's left edge; stepping back by that much lets `shade` index by the
    // texture's own x.
    for (int y = from; y < to; ++y) shade(y, std::span(rows.Row(y).data() - inside.min.x, target.Width()));
  };
  if (inside.Width() * inside.Height() < worthSharing) return shadeBand(inside.min.y, inside.max.y);
  // Rounds up, so 1100 rows make 18 bands, the last of 12 rows.
  Workers().ForEach((inside.Height() + bandHeight - 1) / bandHeight, [&](int band) {
    const int from = inside.min.y + band * bandHeight;
    shadeBand(from, std::min(from + bandHeight, inside.max.y));
  });
}

}  // namespace engine
