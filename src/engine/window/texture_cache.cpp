#include "engine/window/texture_cache.h"

#include <algorithm>

#include "engine/core/workers.h"

namespace engine {
namespace {

// Bilinear sampling starts to skip texels beyond this.
constexpr float coarsestSampling = 1.5f;
// Changes come in whole tiles, which stay whole pixels through this many halvings.
constexpr int maxHalvings = 6;
static_assert(1 << maxHalvings == Texture::tileSize);

constexpr std::size_t idleBytesKept = 12 << 20;
constexpr int texelsPerJob = 1 << 17;
// The staging buffer holds one band of rows at a time.
constexpr int texelsPerBand = 1 << 20;

IVec2 Halved(IVec2 size, int halvings) { return (size + ((1 << halvings) - 1)) >> halvings; }

std::uint32_t Packed(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return a << 24 | r << 16 | g << 8 | b;
}

// Exact for every product of two bytes.
std::uint32_t Over255(std::uint32_t value) { return (value + 128 + ((value + 128) >> 8)) >> 8; }

std::uint32_t Premultiplied(Rgba p) {
  return Packed(Over255(p.r * p.a), Over255(p.g * p.a), Over255(p.b * p.a), p.a);
}

// The channel-wise mean of four packed pixels, two channels to a word.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  constexpr std::uint32_t mask = 0x00FF00FF;
  constexpr std::uint32_t half = 0x00020002;
  const std::uint32_t even = (a & mask) + (b & mask) + (c & mask) + (d & mask) + half;
  const std::uint32_t odd = (a >> 8 & mask) + (b >> 8 & mask) + (c >> 8 & mask) + (d >> 8 & mask) + half;
  return (even >> 2 & mask) | (odd >> 2 & mask) << 8;
}

// Fills `out` from `first` on with a row of the picture halved so many times. Beyond the picture's edges its
// last pixels repeat. `scratch` holds two rows of every finer level.
void FilterRow(const Texture& source, int halvings, IVec2 first, std::span<std::uint32_t> out,
               std::span<std::uint32_t> scratch) {
  if (halvings == 0) {
    const auto row = source.Row(std::min(first.y, source.Height() - 1)).subspan(first.x);
    const std::size_t count = std::min(row.size(), out.size());
    for (std::size_t x = 0; x < count; ++x) out[x] = Premultiplied(row[x]);
    std::ranges::fill(out.subspan(count), out[count - 1]);
    return;
  }
  const auto lower = scratch.first(out.size() * 2);
  const auto upper = scratch.subspan(lower.size(), lower.size());
  FilterRow(source, halvings - 1, first * 2, lower, scratch.subspan(lower.size() * 2));
  FilterRow(source, halvings - 1, first * 2 + IVec2(0, 1), upper, scratch.subspan(lower.size() * 2));
  for (std::size_t x = 0; x < out.size(); ++x) {
    out[x] = Mean(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
  }
}

// Joins runs of tiles that lie on top of one another, for fewer and larger uploads.
std::vector<PixelRect> ChangesSince(const Texture& texture, std::uint64_t version) {
  std::vector<PixelRect> changes;
  texture.ForEachChange(version, [&changes](const PixelRect& run) {
    const auto below = std::ranges::find_if(changes, [&run](const PixelRect& other) {
      return other.max == IVec2(run.max.x, run.min.y) && other.min.x == run.min.x;
    });
    if (below == changes.end()) {
      changes.push_back(run);
    } else {
      below->max = run.max;
    }
  });
  return changes;
}

}  // namespace

TextureCache::Copy TextureCache::Get(const TexturePtr& texture, float texelsPerPixel) {
  int halvings = 0;
  for (; texelsPerPixel > coarsestSampling && halvings < maxHalvings; texelsPerPixel /= 2) ++halvings;
  const IVec2 size = Halved(texture->Size(), halvings);

  Entry& entry = entries_[{texture.get(), halvings}];
  if (entry.source.expired()) {
    SdlTexture copy(Checked(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y)));
    SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    entry = {texture, std::move(copy), sizeof(Rgba) * size.x * size.y};
  }
  if (entry.version != texture->Version()) {
    // Reading would unpack a compressed texture for good, so a passing copy is read instead.
    const auto readable = texture->IsCompressed() ? std::make_shared<Texture>(*texture) : texture;
    static_cast<void>(readable->Pixels());
    for (const PixelRect& area : ChangesSince(*texture, entry.version)) {
      Upload(*readable, halvings, {area.min >> halvings, Halved(area.max, halvings)}, entry.copy.get());
    }
    entry.version = texture->Version();
  }
  entry.lastUsed = frame_;
  return {entry.copy.get(), Vec2(texture->Size()) / Vec2(size << halvings)};
}

void TextureCache::Upload(const Texture& source, int halvings, const PixelRect& area, SDL_Texture* copy) {
  const int width = area.Width();
  const int rowsPerBand = std::max(1, texelsPerBand / width);
  const int rowsPerJob = std::max(1, (texelsPerJob >> 2 * halvings) / width);
  for (int bottom = area.min.y; bottom < area.max.y; bottom += rowsPerBand) {
    const int rows = std::min(rowsPerBand, area.max.y - bottom);
    staging_.resize(std::max(staging_.size(), static_cast<std::size_t>(rows) * width));
    Workers().ForEach((rows + rowsPerJob - 1) / rowsPerJob, [&](int job) {
      std::vector<std::uint32_t> scratch(static_cast<std::size_t>(width) * 4 * ((1 << halvings) - 1));
      for (int y = job * rowsPerJob; y < std::min(rows, (job + 1) * rowsPerJob); ++y) {
        const auto out = std::span(staging_).subspan(static_cast<std::size_t>(y) * width, width);
        FilterRow(source, halvings, {area.min.x, bottom + y}, out, scratch);
      }
    });
    const SDL_Rect band{area.min.x, bottom, width, rows};
    SDL_UpdateTexture(copy, &band, staging_.data(), width * int{sizeof(Rgba)});
  }
}

void TextureCache::EndFrame() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  std::size_t idleBytes = 0;
  for (const auto& [key, entry] : entries_) idleBytes += entry.lastUsed < frame_ ? entry.bytes : 0;
  while (idleBytes > idleBytesKept) {
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.lastUsed; });
    idleBytes -= oldest->second.bytes;
    entries_.erase(oldest);
  }
  ++frame_;
}

}  // namespace engine
