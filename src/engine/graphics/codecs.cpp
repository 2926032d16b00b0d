/*
 * Turns PNG and JPEG bytes into textures, writes textures as PNG, and reads the size a file states
 * without decoding it. Both decoders take the size from the header and check it before allocating
 * pixels, then work out how far to shrink. A PNG is averaged down by Shrinker, as its rows arrive
 * if it is not interlaced; a JPEG is scaled by its library and averaged afterwards if still too
 * large. Files start at the top row and textures at the bottom one, so reading and writing both
 * turn the rows over.
 */
#include "engine/graphics/codecs.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/c_handle.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto pngSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr auto jpegSignature = "\xFF\xD8\xFF"sv;

constexpr std::int64_t maxSide = 16384;
// At four bytes a pixel this comes to 128 MiB. A picture of 16384 x 2048 is exactly at the limit
// and still allowed.
constexpr std::int64_t maxPixels = 32 << 20;
constexpr std::size_t maxPngMetadataBytes = 8 << 20;

void CheckPng(int status) {
  if (status != SPNG_OK) throw PictureError(fmt::format("Bad PNG: {}", spng_strerror(status)));
}

// How many times the pixels asked for a picture may have. Shrinking one still takes time for each of its
// pixels, and one that must be read whole first also the memory.
constexpr std::int64_t shrinkAllowance = 64;
// Lower than the allowance above, because here the full picture is in memory before any of it is
// shrunk.
constexpr std::int64_t wholeReadAllowance = 16;

std::int64_t PixelsIn(IVec2 size) { return static_cast<std::int64_t>(size.x) * size.y; }

// The whole factor by which a picture must shrink to fit, at least 1.
int ShrinkFactor(IVec2 size, IVec2 largest) {
  // Divides rounding up, so that the result fits: 1000 pixels in a room of 300 need (1000 + 299) /
  // 300 = 4, which leaves 250. A room of zero or less counts as 1 to keep the division valid.
  const auto over = [](int side, int room) { return (side + std::max(room, 1) - 1) / std::max(room, 1); };
  return std::max({1, over(size.x, largest.x), over(size.y, largest.y)});
}

void RefuseFarLarger(IVec2 size, IVec2 largest, std::int64_t allowance, std::string_view kind) {
  // With room for 100 x 100 and an allowance of 64, a picture of 800 x 800 is just accepted. The
  // products are 64 bits wide, so they cannot overflow.
  if (PixelsIn(size) > allowance * PixelsIn(largest)) {
    throw PictureError(fmt::format("A {} of {} x {} pixels is far larger than needed", kind, size.x, size.y));
  }
}

// Averages each square of `factor` x `factor` pixels into one, weighted by alpha, taking the rows from the
// top one by one, so that only the smaller picture and one row of sums are held.
class Shrinker {
 public:
  // The smaller size is rounded up, so leftover columns and rows get a pixel of their own: 10
  // columns at factor 4 make 3 pixels, the last one averaging only 2 columns.
  Shrinker(IVec2 size, int factor)
      : factor_(factor),
        height_(size.y),
        picture_(IVec2((size.x + factor - 1) / factor, (size.y + factor - 1) / factor)),
        pixels_(picture_.EditAll()),
        sums_(static_cast<std::size_t>(picture_.Width()) * 5) {}

  // Each output pixel has five sums: three colours times alpha, the alpha, and the number of
  // pixels. The weighting keeps clear pixels from tinting the result: an opaque red pixel beside a
  // clear one gives red 65025 / 255 = 255 and alpha 255 / 2 = 127.
  void Take(std::span<const Rgba> row) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      const Rgba& pixel = row[x];
      std::uint64_t* sum = &sums_[x / factor_ * 5];
      sum[0] += std::uint64_t{pixel.r} * pixel.a;
      sum[1] += std::uint64_t{pixel.g} * pixel.a;
      sum[2] += std::uint64_t{pixel.b} * pixel.a;
      sum[3] += pixel.a;
      sum[4] += 1;
    }
    // The last strip may have fewer rows than the factor, so the final row also completes one.
    // This counts on exactly `height_` rows being handed in.
    if (++taken_ % factor_ == 0 || taken_ == height_) Emit();
  }

  // Gives the picture away, so it can only be called on a shrinker that is being given up.
  [[nodiscard]] Texture Take() && { return std::move(picture_); }

 private:
  void Emit() {
    // With 10 rows and factor 4, strips end after rows 4, 8 and 10 and are numbered 0, 1 and 2.
    // They land in rows 2, 1 and 0 of the texture, which counts from the bottom.
    const int fromTop = (taken_ - 1) / factor_;
    const auto width = static_cast<std::size_t>(picture_.Width());
    const std::span<Rgba> out = pixels_.subspan((picture_.Height() - 1 - fromTop) * width, width);
    for (std::size_t x = 0; x < out.size(); ++x) {
      const std::uint64_t* sum = &sums_[x * 5];
      const auto colour = [&](int channel) {
        return static_cast<std::uint8_t>(sum[3] ? sum[channel] / sum[3] : 0);
      };
      out[x] = {colour(0), colour(1), colour(2), static_cast<std::uint8_t>(sum[4] ? sum[3] / sum[4] : 0)};
    }
    // The next strip uses the same sums and must start from zero.
    std::ranges::fill(sums_, 0);
  }

  int factor_;
  int height_;
  int taken_ = 0;
  // Must stay declared before `pixels_` and `sums_`, since members are initialized in this order
  // and both are made from the picture.
  Texture picture_;
  std::span<Rgba> pixels_;
  std::vector<std::uint64_t> sums_;
};

// For a picture that is already whole in memory. The highest row is the top one, so counting down
// gives the order that Shrinker expects.
Texture Shrunk(Texture picture, int factor) {
  if (factor == 1) return picture;
  Shrinker shrinker(picture.Size(), factor);
  for (int y = picture.Height() - 1; y >= 0; --y) shrinker.Take(picture.Row(y));
  return std::move(shrinker).Take();
}

// Reads the header on construction and the pixels on request. The decoder reads straight from the
// bytes it was given, so they must outlive the reader.
class PngReader {
 public:
  explicit PngReader(std::string_view bytes) : decoder_(spng_ctx_new(0)) {
    // No chunk can be longer than the file itself. The second limit bounds the memory for all
    // stored chunks, so that compressed metadata cannot unpack without end.
    CheckPng(spng_set_chunk_limits(decoder_.get(), bytes.size(), bytes.size() + maxPngMetadataBytes));
    CheckPng(spng_set_png_buffer(decoder_.get(), bytes.data(), bytes.size()));
    CheckPng(spng_get_ihdr(decoder_.get(), &header_));
  }

  [[nodiscard]] IVec2 Size() const { return CheckedPictureSize(header_.width, header_.height); }
  [[nodiscard]] bool IsInterlaced() const { return header_.interlace_method != 0; }

  // Hands each row to `take` with its number from the top. An interlaced picture visits each row several
  // times.
  template <class Take>
  void ReadRows(std::span<Rgba> row, Take take) {
    // With the progressive flag and no buffer, this call only prepares the decoder; the rows are
    // then fetched one at a time below.
    int status = spng_decode_image(decoder_.get(), nullptr, 0, SPNG_FMT_RGBA8,
                                   SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    while (status == SPNG_OK) {
      spng_row_info next{};
      CheckPng(spng_get_row_info(decoder_.get(), &next));
      const std::span<Rgba> into = take.Into(static_cast<int>(next.row_num), row);
      // The last row arrives together with SPNG_EOI, not SPNG_OK. That is why `Done` is called
      // before the status is looked at, or the bottom row would be lost.
      status = spng_decode_row(decoder_.get(), into.data(), into.size_bytes());
      take.Done(into);
    }
    // The end of the image is also a nonzero status, which CheckPng would take for an error.
    if (status != SPNG_EOI) CheckPng(status);
  }

 private:
  CHandle<spng_ctx, spng_ctx_free> decoder_;
  spng_ihdr header_{};
};

// Straight into the picture, which starts at the bottom.
struct IntoRows {
  std::span<Rgba> Into(int fromTop, std::span<Rgba>) const {
    return rows.Row(texture.Height() - 1 - fromTop);
  }
  void Done(std::span<Rgba>) const {}
  Texture& texture;
  const PixelRows& rows;
};

// Uses one buffer for every row and passes it on once filled. This works only if each row comes
// complete, once and from the top, which an interlaced PNG does not offer.
struct IntoShrinker {
  std::span<Rgba> Into(int, std::span<Rgba> row) const { return row; }
  void Done(std::span<Rgba> row) const { shrinker.Take(row); }
  Shrinker& shrinker;
};

Texture DecodePng(std::string_view bytes, std::optional<IVec2> largest = std::nullopt) {
  PngReader reader(bytes);
  const IVec2 size = reader.Size();
  // A picture of 4000 x 3000 with room for 1000 x 1000 gets factor 4 and ends as 1000 x 750. A
  // factor above 1 also implies that `largest` is set, which the code below relies on.
  const int factor = largest ? ShrinkFactor(size, *largest) : 1;
  if (factor == 1 || reader.IsInterlaced()) {
    if (factor > 1) RefuseFarLarger(size, *largest, wholeReadAllowance, "interlaced PNG");
    Texture texture(size);
    const PixelRows rows = texture.Edit(texture.Bounds());
    reader.ReadRows({}, IntoRows{texture, rows});
    return Shrunk(std::move(texture), factor);
  }
  RefuseFarLarger(size, *largest, shrinkAllowance, "PNG");
  Shrinker shrinker(size, factor);
  std::vector<Rgba> row(size.x);
  reader.ReadRows(row, IntoShrinker{shrinker});
  return std::move(shrinker).Take();
}

struct JpegFrame {
  IVec2 size;
  bool isProgressive = false;
};

// Walks the markers up to the first frame header. None if there is none before the picture data.
std::optional<JpegFrame> FindJpegFrame(std::string_view bytes) {
  const auto at = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // Skips the two bytes of the start marker, which the signature check has already seen.
  std::size_t i = 2;
  while (i + 4 <= bytes.size()) {
    if (at(i) != 0xFF) return std::nullopt;
    const std::uint8_t marker = at(i + 1);
    // Fill bytes, and markers that stand alone.
    if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      i += marker == 0xFF ? 1 : 2;
      continue;
    }
    // The length counts its own two bytes but not the marker's, hence the step of 2 + length
    // below, and anything under 2 is invalid.
    const std::size_t length = at(i + 2) << 8 | at(i + 3);
    // C4, C8 and CC lie in the range of frame headers but are not frames.
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame && i + 9 <= bytes.size()) {
      // The height is stored before the width. The low two bits single out the progressive kinds
      // C2, C6, CA and CE.
      return JpegFrame{{at(i + 7) << 8 | at(i + 8), at(i + 5) << 8 | at(i + 6)}, (marker & 3) == 2};
    }
    if (marker == 0xDA || length < 2) return std::nullopt;
    i += 2 + length;
  }
  return std::nullopt;
}

// The largest of the decoder's scales at which the picture fits, or else its smallest.
tjscalingfactor JpegScale(IVec2 size, IVec2 largest) {
  int count = 0;
  const tjscalingfactor* scales = tjGetScalingFactors(&count);
  tjscalingfactor best{1, 1};
  bool fits = false;
  for (int i = 0; i < count; ++i) {
    const tjscalingfactor scale = scales[i];
    const IVec2 scaled(TJSCALED(size.x, scale), TJSCALED(size.y, scale));
    const bool fitsHere = scaled.x <= largest.x && scaled.y <= largest.y;
    const double ratio = static_cast<double>(scale.num) / scale.denom;
    const double bestRatio = static_cast<double>(best.num) / best.denom;
    // Once a scale fits, only a larger fitting one replaces it; until then the smallest seen is
    // kept. For 4000 x 3000 in 1000 x 1000 the choice is 1/4.
    if (fitsHere ? !fits || ratio > bestRatio : !fits && ratio < bestRatio) best = scale;
    fits = fits || fitsHere;
  }
  return best;
}

Texture DecodeJpeg(std::string_view bytes, std::optional<IVec2> largest = std::nullopt) {
  const CHandle<void, tjDestroy> decoder(tjInitDecompress());
  const auto check = [&decoder](int status) {
    if (status != 0) throw PictureError(fmt::format("Bad JPEG: {}", tjGetErrorStr2(decoder.get())));
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  IVec2 full{};
  int subsampling = 0;
  int colorSpace = 0;
  check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &full.x, &full.y, &subsampling, &colorSpace));
  const IVec2 checked = CheckedPictureSize(full.x, full.y);

  tjscalingfactor scale{1, 1};
  if (largest && ShrinkFactor(checked, *largest) > 1) {
    // A progressive picture is held whole while it is read, whatever the scale.
    const auto frame = FindJpegFrame(bytes);
    // If no frame header is found, the kind is unknown and the stricter allowance applies.
    if (!frame || frame->isProgressive) {
      RefuseFarLarger(checked, *largest, wholeReadAllowance, "progressive JPEG");
    }
    RefuseFarLarger(checked, *largest, shrinkAllowance, "JPEG");
    scale = JpegScale(checked, *largest);
  }
  const IVec2 size(TJSCALED(checked.x, scale), TJSCALED(checked.y, scale));
  // The pitch of 0 below means rows without gaps, and the bottom-up flag matches the texture's row
  // order.
  Texture texture(size);
  // A file that is cut short is only a warning to the library.
  check(tjDecompress2(decoder.get(), data, bytes.size(),
                      reinterpret_cast<unsigned char*>(texture.EditAll().data()), size.x, 0, size.y,
                      TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
  // Averages away what the decoder's scale left too large: 8000 x 1000 in 500 x 500 is decoded at
  // 1/8 as 1000 x 125, then halved to 500 x 63.
  return largest ? Shrunk(std::move(texture), ShrinkFactor(size, *largest)) : texture;
}

std::string BigEndian(std::size_t value) {
  // Keeps the low 32 bits, highest byte first: 300 becomes 0, 0, 1, 44.
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  png.append(BigEndian(data.size())).append(type).append(data);
  // The checksum covers the type and the data but not the length, and is taken from the bytes just
  // appended.
  const std::size_t covered = type.size() + data.size();
  png.append(BigEndian(libdeflate_crc32(0, &png[png.size() - covered], covered)));
}

// `into` must already hold three bytes for each pixel. The result points into it and lasts until
// the buffer is next filled.
const std::uint8_t* WithoutAlpha(std::span<const Rgba> pixels, std::vector<std::uint8_t>& into) {
  std::uint8_t* out = into.data();
  for (const Rgba& pixel : pixels) {
    *out++ = pixel.r;
    *out++ = pixel.g;
    *out++ = pixel.b;
  }
  return into.data();
}

// The rows from the top, each stored as its difference from the row above.
std::vector<std::uint8_t> FilteredRows(const Texture& texture, PngChannels channels) {
  constexpr std::uint8_t upFilter = 2;
  const bool alpha = channels == PngChannels::Rgba;
  const std::size_t rowBytes = texture.Width() * (alpha ? sizeof(Rgba) : 3);
  // PNG's up filter treats the row above the top one as zeros.
  const std::vector<std::uint8_t> zeros(rowBytes);
  // Without alpha a row is copied first; the row above must outlive that copy.
  std::array<std::vector<std::uint8_t>, 2> packed;
  if (!alpha) packed.fill(std::vector<std::uint8_t>(rowBytes));
  std::vector<std::uint8_t> filtered((1 + rowBytes) * texture.Height());

  std::uint8_t* out = filtered.data();
  const std::uint8_t* above = zeros.data();
  for (int y = texture.Height() - 1; y >= 0; --y) {
    // Neighbouring rows differ in parity, so packing one leaves the row above intact in the other
    // buffer.
    const auto* row = alpha ? reinterpret_cast<const std::uint8_t*>(texture.Row(y).data())
                            : WithoutAlpha(texture.Row(y), packed[y % 2]);
    *out++ = upFilter;
    // The difference wraps within a byte: 10 below 20 is stored as 246, and a reader gets 246 + 20
    // = 266, which is 10 again.
    out = std::transform(row, row + rowBytes, above, out, std::minus<std::uint8_t>());
    above = row;
  }
  return filtered;
}

}  // namespace

IVec2 CheckedPictureSize(std::int64_t width, std::int64_t height) {
  // The sides are tested first, so the product is only formed from numbers up to 16384 and cannot
  // overflow.
  if (std::min(width, height) <= 0 || std::max(width, height) > maxSide || width * height > maxPixels) {
    throw PictureError(fmt::format("A picture cannot be {} x {} pixels", width, height));
  }
  return {width, height};
}

Texture DecodePicture(std::string_view bytes) {
  if (bytes.starts_with(pngSignature)) return DecodePng(bytes);
  if (bytes.starts_with(jpegSignature)) return DecodeJpeg(bytes);
  throw PictureError("Neither a PNG nor a JPEG picture");
}

Texture DecodePicture(std::string_view bytes, IVec2 largest) {
  if (bytes.starts_with(pngSignature)) return DecodePng(bytes, largest);
  if (bytes.starts_with(jpegSignature)) return DecodeJpeg(bytes, largest);
  throw PictureError("Neither a PNG nor a JPEG picture");
}

// Reports what the header claims without checking it, so the size may be zero or far beyond what
// DecodePicture accepts.
std::optional<IVec2> StatedPictureSize(std::string_view bytes) {
  const auto at = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  if (bytes.starts_with(pngSignature) && bytes.size() >= 24) {
    const auto word = [&at](std::size_t i) {
      // Widened to 64 bits first, so that a top byte of 0x80 or more does not make the number
      // negative. The caps below then bring 0xFFFFFFFF down to INT32_MAX.
      return static_cast<std::int64_t>(at(i)) << 24 | at(i + 1) << 16 | at(i + 2) << 8 | at(i + 3);
    };
    const std::int64_t width = word(16);
    const std::int64_t height = word(20);
    return IVec2(std::min<std::int64_t>(width, INT32_MAX), std::min<std::int64_t>(height, INT32_MAX));
  }
  if (bytes.starts_with(jpegSignature)) {
    if (const auto frame = FindJpegFrame(bytes)) return frame->size;
  }
  if ((bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) && bytes.size() >= 10) {
    // GIF stores the low byte first: 0x40, 0x01 is 320.
    return IVec2(at(6) | at(7) << 8, at(8) | at(9) << 8);
  }
  return std::nullopt;
}

// A child waits for this when saving, so it packs everything in one go at the fastest level. A general PNG
// writer on zlib takes several times as long.
std::string EncodePng(const Texture& texture, PngChannels channels) {
  // Eight bits a channel, colour type 6 with alpha or 2 without, then zeros for compression,
  // filter and interlacing. The sv suffix keeps those zeros, where a plain C string would end at
  // the first.
  const auto eightBitColour = channels == PngChannels::Rgba ? "\x08\x06\0\0\0"sv : "\x08\x02\0\0\0"sv;
  const IVec2 size = CheckedPictureSize(texture.Width(), texture.Height());
  const std::vector<std::uint8_t> rows = FilteredRows(texture, channels);

  const CHandle<libdeflate_compressor, libdeflate_free_compressor> packer(libdeflate_alloc_compressor(1));
  if (!packer) throw PictureError("No memory to encode a picture");
  // The bound covers the worst case, so the compressor cannot run out of room.
  const std::size_t room = libdeflate_zlib_compress_bound(packer.get(), rows.size());
  const auto packed = std::make_unique_for_overwrite<char[]>(room);
  const std::size_t used =
      libdeflate_zlib_compress(packer.get(), rows.data(), rows.size(), packed.get(), room);

  std::string png(pngSignature);
  // The signature and the framing of the three chunks take 8 + 25 + 12 + 12 = 57 bytes, so the
  // string need not grow again.
  png.reserve(used + 64);
  AppendChunk(png, "IHDR", (BigEndian(size.x) + BigEndian(size.y)).append(eightBitColour));
  AppendChunk(png, "IDAT", {packed.get(), used});
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace engine
