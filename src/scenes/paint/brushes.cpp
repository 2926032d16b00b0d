#include "scenes/paint/brushes.h"

#include <bit>
#include <random>

#include "engine/graphics/sampler.h"
#include "painting/canvas/dab_painter.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int roundSide = 256;
constexpr int grainSide = 320;
constexpr int swatchSide = 128;

// A square that wraps round at its edges, and the dice to fill it with. Its alpha is how far out in a dab a
// pixel still shows; see painting::DabPainter.
class GrainTile {
 public:
  GrainTile(int tileSide, Color tileColor)
      : side(tileSide),
        color(tileColor),
        pixels(static_cast<std::size_t>(side) * side),
        dice_(std::bit_cast<std::uint32_t>(color.ToPixel())) {}

  // From 0 up to 1.
  float Roll() { return static_cast<float>(dice_() >> 8) / (1 << 24); }
  Vec2 RollPoint() { return Vec2{Roll(), Roll()} * static_cast<float>(side); }

  // The colour made lighter, up to white at 1, or darker, down to black at -1.
  [[nodiscard]] Rgba Shade(float light, float reach) const {
    return Lerp(color, light > 0 ? colors::white : colors::black, std::abs(light)).WithAlpha(reach).ToPixel();
  }

  // Calls mark(pixel, offset from the centre) for the pixels within the radius.
  template <class Mark>
  void ForEachNear(Vec2 centre, float radius, const Mark& mark) {
    const IVec2 first(glm::floor(centre - radius));
    const IVec2 last(glm::floor(centre + radius));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - centre;
        if (glm::dot(offset, offset) <= radius * radius) mark(At({x, y}), offset);
      }
    }
  }

  Rgba& At(IVec2 point) { return pixels[(point.y + side) % side * side + (point.x + side) % side]; }
  // How many things to scatter so that each has this many pixels to itself.
  [[nodiscard]] int OnePer(int area) const { return side * side / area; }

  const int side;
  const Color color;
  std::vector<Rgba> pixels;

 private:
  std::mt19937 dice_;
};

// Smooth noise from 0 to 1 that wraps round with the tile.
class Noise {
 public:
  Noise(GrainTile& tile, Vec2 cellSize)
      : cells_(static_cast<float>(tile.side) / cellSize), side_(tile.side), values_(cells_.x * cells_.y) {
    for (float& value : values_) value = tile.Roll();
  }

  [[nodiscard]] float At(IVec2 pixel) const {
    const Vec2 place = Vec2(pixel * cells_) / static_cast<float>(side_);
    const IVec2 low = IVec2(place) % cells_;
    const IVec2 high = (low + 1) % cells_;
    const Vec2 share = glm::fract(place);
    const auto along = [&](int y) {
      return glm::mix(values_[y * cells_.x + low.x], values_[y * cells_.x + high.x], share.x);
    };
    return glm::mix(along(low.y), along(high.y), share.y);
  }

 private:
  IVec2 cells_;
  int side_;
  std::vector<float> values_;
};

// Wax catches on the hills of the paper, thinly on the slopes, and never reaches the pits.
void FillWithWax(GrainTile& tile) {
  const Noise tooth(tile, {3, 3.5f});
  const Noise streaks(tile, {4, 26});
  const Noise patches(tile, {16, 16});
  for (int y = 0; y < tile.side; ++y) {
    for (int x = 0; x < tile.side; ++x) {
      const IVec2 slanted(x - y + tile.side, y);
      const float height =
          0.52f * tooth.At({x, y}) + 0.33f * streaks.At(slanted) + 0.15f * patches.At({x, y});
      const float wax = (height - 0.35f) / 0.35f;
      if (wax <= 0) continue;
      tile.At({x, y}) = tile.Shade(std::max(0.45f - 0.9f * wax, -0.06f), 0.25f + 0.75f * std::sqrt(wax));
    }
  }
}

void AddSparkle(GrainTile& tile, Vec2 centre, float radius) {
  tile.ForEachNear(glm::floor(centre) + 0.5f, radius, [&](Rgba& pixel, Vec2 offset) {
    const Vec2 away = glm::abs(offset) / radius;
    const float star = std::clamp((1 - std::sqrt(away.x) - std::sqrt(away.y)) * 7 + 0.6f, 0.0f, 1.0f);
    const float glow = 0.6f * std::pow(std::max(0.0f, 1 - 1.4f * glm::length(away)), 1.5f);
    pixel = Lerp(Color::Of(pixel), colors::white, std::max(star, glow)).ToPixel();
  });
}

// Flakes that each catch the light in their own way, and stars where one flashes.
void FillWithGlitter(GrainTile& tile) {
  std::ranges::fill(tile.pixels, tile.Shade(0, 0.7f));
  for (int i = 0; i < tile.OnePer(48); ++i) {
    const float tilt = tile.Roll();
    const float light = tilt > 0.93f ? 0.92f : 0.8f * tilt * tilt - 0.15f;
    const Rgba flake = tile.Shade(light, 0.55f + 0.45f * tile.Roll());
    const float radius = 2.2f + 2.4f * tile.Roll();
    tile.ForEachNear(tile.RollPoint(), radius, [flake](Rgba& pixel, Vec2) { pixel = flake; });
  }
  // One star somewhere in each square, so that they neither clump nor leave a stroke without any.
  constexpr int square = 64;
  const int across = tile.side / square;
  for (int i = 0; i < across * across; ++i) {
    const Vec2 within = Vec2{tile.Roll(), tile.Roll()} * 0.64f + 0.18f;
    const float radius = i % 3 == 0 ? 34 : 13 + 11 * tile.Roll();
    AddSparkle(tile, (Vec2(i % across, i / across) + within) * float{square}, radius);
  }
}

// The droplets thin out from the middle of the jet along a bell curve.
void FillWithDroplets(GrainTile& tile) {
  for (int i = 0; i < tile.OnePer(7); ++i) {
    const float reach = -0.14f * std::log(1 - tile.Roll());
    const Rgba droplet = tile.Shade(0.3f * tile.Roll(), reach);
    const float radius = 1.1f + 1.9f * std::pow(tile.Roll(), 4.0f);
    tile.ForEachNear(tile.RollPoint(), radius, [droplet](Rgba& pixel, Vec2) {
      if (droplet.a > pixel.a) pixel = droplet;
    });
  }
}

TexturePtr Lazily(int side, std::function<std::vector<Rgba>()> makePixels) {
  return std::make_shared<Texture>(Texture::Deferred(IVec2(side), std::move(makePixels)));
}

// A square whose pixels are colorAt(texture coordinate).
template <class ColorAt>
TexturePtr Computed(int side, ColorAt colorAt) {
  return Lazily(side, [side, colorAt] {
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int i = 0; i < side * side; ++i) {
      pixels.push_back(colorAt(CentreOf({i % side, i / side}, IVec2(side))).ToPixel());
    }
    return pixels;
  });
}

TexturePtr GrainTexture(Grain grain, Color color, int side) {
  TexturePtr texture = Lazily(side, [=] {
    GrainTile tile(side, color);
    if (grain == Grain::Crayon) FillWithWax(tile);
    if (grain == Grain::Glitter) FillWithGlitter(tile);
    if (grain == Grain::Spray) FillWithDroplets(tile);
    return std::move(tile.pixels);
  });
  texture->repeats = true;
  return texture;
}

}  // namespace

TexturePtr RoundBrush(float softness) {
  return Computed(roundSide, [softness](Vec2 uv) {
    return colors::white.WithAlpha(glm::smoothstep(0.0f, softness, 1 - 2 * glm::distance(uv, Vec2(0.5f))));
  });
}

TexturePtr GrainBrush(Grain grain, Color color) { return GrainTexture(grain, color, grainSide); }

TexturePtr GrainSwatch(Grain grain, Color color) {
  return Lazily(swatchSide, [=] {
    const bool isPale = std::min({color.r, color.g, color.b}) > 0.9f;
    Texture paper(IVec2(swatchSide), isPale ? Color::Hex(0xC9C2D9).ToPixel() : whitePixel);
    const painting::Dab dab{.shape = GrainTexture(grain, color, swatchSide),
                            .uv = Vec2(0.5f),
                            .scale = grain == Grain::Spray ? 0.9f : 2,
                            .blend = painting::Dab::Blend::Brush};
    painting::DabPainter().Paint(dab, paper);
    return std::move(paper).TakePixels();
  });
}

TexturePtr GradientSwatch(const painting::GradientColors& colors) {
  return Computed(swatchSide, [gradient = painting::MakeGradient(colors)](Vec2 uv) {
    return gradient.Evaluate(0.45f + 0.7f * (uv.x - uv.y));
  });
}

}  // namespace scenes
