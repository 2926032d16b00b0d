#include "painting/canvas/dab_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/graphics/blend.h"
#include "engine/graphics/material.h"

namespace painting {

using namespace engine;

namespace {

// Where a dab lands on its target, in pixels.
struct Footprint {
  IVec2 centre;
  IVec2 radius;
  PixelRect area;
  const MaskTexture* mask;
};

// A target pixel obeys the mask pixel that a touch on it would find: its scaled position, rounded.
int MaskPixelOf(int pixel, int targetLength, int maskLength) {
  return std::min((2 * pixel * maskLength + targetLength) / (2 * targetLength), maskLength - 1);
}

// The other way: the first target pixel that obeys this mask pixel or a later one.
int FirstPixelOf(int maskPixel, int targetLength, int maskLength) {
  if (maskPixel == 0 || maskPixel == maskLength) return maskPixel == 0 ? 0 : targetLength;
  return ((2 * maskPixel - 1) * targetLength + 2 * maskLength - 1) / (2 * maskLength);
}

PixelRect MaskExtentOn(const MaskTexture& mask, IVec2 targetSize) {
  const auto onTarget = [&](IVec2 corner) {
    return IVec2(FirstPixelOf(corner.x, targetSize.x, mask.Size().x),
                 FirstPixelOf(corner.y, targetSize.y, mask.Size().y));
  };
  return {onTarget(mask.Extent().min), onTarget(mask.Extent().max)};
}

// Calls paint(row, run) for each stretch of the footprint that its mask leaves open.
template <class Paint>
void ForEachOpenRun(const Footprint& place, Texture& target, const Paint& paint) {
  ShadeRows(target, place.area, [&](int y, std::span<Rgba> row) {
    if (!place.mask) return paint(row, PixelRun{y, place.area.min.x, place.area.max.x});
    const IVec2 maskSize = place.mask->Size();
    for (const PixelRun& open : place.mask->Row(MaskPixelOf(y, target.Height(), maskSize.y))) {
      const int begin = std::max(FirstPixelOf(open.begin, target.Width(), maskSize.x), place.area.min.x);
      if (begin >= place.area.max.x) break;
      const int end = std::min(FirstPixelOf(open.end, target.Width(), maskSize.x), place.area.max.x);
      if (begin < end) paint(row, PixelRun{y, begin, end});
    }
  });
}

// Calls blend(pixels, texel, position) for each stretch of pixels that lies under one texel of the stamp.
template <class Blend>
void Press(const Stamp& stamp, const Footprint& place, Texture& target, const Blend& blend) {
  ForEachOpenRun(place, target, [&](std::span<Rgba> row, PixelRun open) {
    for (const Stamp::Run& run : stamp.Row(open.y - place.centre.y)) {
      const int begin = std::max(run.begin + place.centre.x, open.begin);
      const int end = std::min(run.end + place.centre.x, open.end);
      if (begin < end) blend(row.subspan(begin, end - begin), run.pixel, IVec2(begin, open.y));
    }
  });
}

// The compiler vectorises a loop over whole words, but not one that copies pixels channel by channel.
std::uint32_t LoadWord(const Rgba& pixel) {
  std::uint32_t word = 0;
  std::memcpy(&word, &pixel, sizeof word);
  return word;
}

void StoreWord(Rgba& pixel, std::uint32_t word) {
  std::memcpy(static_cast<void*>(&pixel), &word, sizeof word);
}

void Fill(std::span<Rgba> pixels, Rgba ink) {
  const std::uint32_t word = LoadWord(ink);
  for (Rgba& pixel : pixels) StoreWord(pixel, word);
}

void Cover(std::span<Rgba> pixels, Rgba ink) {
  if (ink.a == 255) return Fill(pixels, ink);
  for (Rgba& pixel : pixels) pixel = Over(ink, pixel);
}

// For the blends that take their colour from the shape or the pattern, as changed by `tint`.
template <class Tint>
void PressPicture(const Dab& dab, const Stamp& stamp, const Footprint& place, Texture& target,
                  const Tint& tint) {
  if (!dab.pattern) {
    return Press(stamp, place, target, [&](auto pixels, Rgba texel, IVec2) { Cover(pixels, tint(texel)); });
  }
  const std::span<const Rgba> pattern = dab.pattern->Pixels();
  const IVec2 size = dab.pattern->Size();
  Press(stamp, place, target, [&](auto pixels, Rgba texel, IVec2 at) {
    for (Rgba& pixel : pixels) {
      const Rgba ink = pattern[at.y % size.y * size.x + at.x++ % size.x];
      pixel = Over(tint(WithAlpha(ink, Multiply(ink.a, texel.a))), pixel);
    }
  });
}

void PressWithBlend(const Dab& dab, const Stamp& stamp, const Footprint& place, Texture& target) {
  const Rgba color = dab.color.ToPixel();
  switch (dab.blend) {
    case Dab::Blend::Control:
      return Press(stamp, place, target, [color](auto pixels, Rgba texel, IVec2) {
        Cover(pixels, WithAlpha(color, Multiply(color.a, texel.a)));
      });
    case Dab::Blend::Brush:
      return PressPicture(dab, stamp, place, target, std::identity{});
    case Dab::Blend::Neutral:
      return PressPicture(dab, stamp, place, target, [color](Rgba ink) {
        return Rgba{Mix(ink.r, color.r, 128), Mix(ink.g, color.g, 128), Mix(ink.b, color.b, 128), ink.a};
      });
    case Dab::Blend::AlphaOnly:
      return Press(stamp, place, target, [color](auto pixels, Rgba texel, IVec2) {
        for (Rgba& pixel : pixels) pixel.a = Mix(pixel.a, color.a, texel.a);
      });
    case Dab::Blend::EraseByAlpha:
      // A limit and not a product, so that an eraser at rest does not eat into its own edge.
      return Press(stamp, place, target, [](auto pixels, Rgba texel, IVec2) {
        if (texel.a == 255) return Fill(pixels, clearPixel);
        for (Rgba& pixel : pixels) pixel.a = std::min<std::uint8_t>(pixel.a, 255 - texel.a);
      });
  }
}

// `from` is the first pixel's offset from the dab's centre and `step` one pixel's width, both in radii.
void RubRun(Rgba* pixels, const Rgba* grain, int count, Vec2 from, float step) {
  static_assert(std::endian::native == std::endian::little, "Alpha is a word's highest byte");
  const float left = from.x;
  const float height = from.y * from.y;
  for (int i = 0; i < count; ++i) {
    const float x = left + static_cast<float>(i) * step;
    const auto needed = static_cast<int>((x * x + height) * 255);
    const std::uint32_t ink = LoadWord(grain[i]);
    const std::uint32_t shows = static_cast<int>(ink >> 24) > needed ? ~0U : 0U;
    StoreWord(pixels[i], ((ink | 0xFF000000) & shows) | (LoadWord(pixels[i]) & ~shows));
  }
}

void Rub(const Texture& grain, const Footprint& place, Texture& target) {
  const Rgba* tile = grain.Pixels().data();
  const Vec2 radius(place.radius);
  ForEachOpenRun(place, target, [&](std::span<Rgba> row, PixelRun open) {
    const float y = (open.y + 0.5f - place.centre.y) / radius.y;
    const auto halfChord = static_cast<int>(std::sqrt(std::max(0.0f, 1 - y * y)) * radius.x) + 1;
    const int end = std::min(open.end, place.centre.x + halfChord);
    for (int x = std::max(open.begin, place.centre.x - halfChord), count = 0; x < end; x += count) {
      const IVec2 inTile = IVec2(x, open.y) % grain.Size();
      count = std::min(end - x, grain.Width() - inTile.x);
      const Vec2 from((x + 0.5f - place.centre.x) / radius.x, y);
      RubRun(&row[x], tile + inTile.y * grain.Width() + inTile.x, count, from, 1 / radius.x);
    }
  });
}

}  // namespace

void DabPainter::Paint(const Dab& dab, Texture& target) {
  // Keeps pixel positions within an int, and turns away what is not a number.
  constexpr float farthest = 100;
  const bool isPaintable = dab.scale > 0 && glm::length(dab.uv) < farthest;
  if (!isPaintable) return;

  const Vec2 size(target.Size());
  // Halves go to the even pixel, as everywhere a texture coordinate names one.
  const IVec2 centre(glm::roundEven(dab.uv * size));
  const IVec2 radius(glm::round(std::min(dab.scale, farthest) * size));
  if (radius.x == 0 || radius.y == 0) return;
  const IVec2 reach = dab.degrees == 0 ? radius : IVec2(static_cast<int>(glm::length(Vec2(radius))) + 1);
  PixelRect area = PixelRect{centre - reach, centre + reach}.Intersection(target.Bounds());
  if (dab.mask) area = area.Intersection(MaskExtentOn(*dab.mask, target.Size()));
  if (area.IsEmpty()) return;

  const Footprint place{centre, radius, area, dab.mask.get()};
  if (dab.shape->repeats && dab.blend == Dab::Blend::Brush && !dab.pattern)
    return Rub(*dab.shape, place, target);

  // A whole stamp serves every dab of a stroke; of a huge one only the part that lands is made.
  const bool isHuge = reach.x > target.Width() / 4;
  const PixelRect window =
      isHuge ? PixelRect{area.min - centre, area.max - centre} : PixelRect{-reach, reach};
  stamp_.Prepare({dab.shape, dab.shape->Version(), radius, dab.degrees, window});
  PressWithBlend(dab, stamp_, place, target);
}

}  // namespace painting
