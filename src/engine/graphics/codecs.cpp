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
constexpr std::int64_t maxPixels = 32 << 20;
constexpr std::size_t maxPngMetadataBytes = 8 << 20;

void CheckPng(int status) {
  if (status != SPNG_OK) throw PictureError(fmt::format("Bad PNG: {}", spng_strerror(status)));
}

Texture DecodePng(std::string_view bytes) {
  const CHandle<spng_ctx, spng_ctx_free> decoder(spng_ctx_new(0));
  CheckPng(spng_set_chunk_limits(decoder.get(), bytes.size(), bytes.size() + maxPngMetadataBytes));
  CheckPng(spng_set_png_buffer(decoder.get(), bytes.data(), bytes.size()));
  spng_ihdr header{};
  CheckPng(spng_get_ihdr(decoder.get(), &header));

  Texture texture(CheckedPictureSize(header.width, header.height));
  const PixelRows rows = texture.Edit(texture.Bounds());
  // Row by row, since a PNG starts at the top. An interlaced one visits each row several times.
  int status = spng_decode_image(decoder.get(), nullptr, 0, SPNG_FMT_RGBA8,
                                 SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
  while (status == SPNG_OK) {
    spng_row_info next{};
    CheckPng(spng_get_row_info(decoder.get(), &next));
    const std::span<Rgba> row = rows.Row(texture.Height() - 1 - static_cast<int>(next.row_num));
    status = spng_decode_row(decoder.get(), row.data(), row.size_bytes());
  }
  if (status != SPNG_EOI) CheckPng(status);
  return texture;
}

Texture DecodeJpeg(std::string_view bytes) {
  const CHandle<void, tjDestroy> decoder(tjInitDecompress());
  const auto check = [&decoder](int status) {
    if (status != 0) throw PictureError(fmt::format("Bad JPEG: {}", tjGetErrorStr2(decoder.get())));
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  IVec2 size{};
  int subsampling = 0;
  int colorSpace = 0;
  check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &size.x, &size.y, &subsampling, &colorSpace));

  Texture texture(CheckedPictureSize(size.x, size.y));
  // A file that is cut short is only a warning to the library.
  check(tjDecompress2(decoder.get(), data, bytes.size(),
                      reinterpret_cast<unsigned char*>(texture.EditAll().data()), size.x, 0, size.y,
                      TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS));
  return texture;
}

std::string BigEndian(std::size_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  png.append(BigEndian(data.size())).append(type).append(data);
  const std::size_t covered = type.size() + data.size();
  png.append(BigEndian(libdeflate_crc32(0, &png[png.size() - covered], covered)));
}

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
  const std::vector<std::uint8_t> zeros(rowBytes);
  // Without alpha a row is copied first; the row above must outlive that copy.
  std::array<std::vector<std::uint8_t>, 2> packed;
  if (!alpha) packed.fill(std::vector<std::uint8_t>(rowBytes));
  std::vector<std::uint8_t> filtered((1 + rowBytes) * texture.Height());

  std::uint8_t* out = filtered.data();
  const std::uint8_t* above = zeros.data();
  for (int y = texture.Height() - 1; y >= 0; --y) {
    const auto* row = alpha ? reinterpret_cast<const std::uint8_t*>(texture.Row(y).data())
                            : WithoutAlpha(texture.Row(y), packed[y % 2]);
    *out++ = upFilter;
    out = std::transform(row, row + rowBytes, above, out, std::minus<std::uint8_t>());
    above = row;
  }
  return filtered;
}

}  // namespace

IVec2 CheckedPictureSize(std::int64_t width, std::int64_t height) {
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

// A child waits for this when saving, so it packs everything in one go at the fastest level. A general PNG
// writer on zlib takes several times as long.
std::string EncodePng(const Texture& texture, PngChannels channels) {
  const auto eightBitColour = channels == PngChannels::Rgba ? "\x08\x06\0\0\0"sv : "\x08\x02\0\0\0"sv;
  const IVec2 size = CheckedPictureSize(texture.Width(), texture.Height());
  const std::vector<std::uint8_t> rows = FilteredRows(texture, channels);

  const CHandle<libdeflate_compressor, libdeflate_free_compressor> packer(libdeflate_alloc_compressor(1));
  if (!packer) throw PictureError("No memory to encode a picture");
  const std::size_t room = libdeflate_zlib_compress_bound(packer.get(), rows.size());
  const auto packed = std::make_unique_for_overwrite<char[]>(room);
  const std::size_t used =
      libdeflate_zlib_compress(packer.get(), rows.data(), rows.size(), packed.get(), room);

  std::string png(pngSignature);
  png.reserve(used + 64);
  AppendChunk(png, "IHDR", (BigEndian(size.x) + BigEndian(size.y)).append(eightBitColour));
  AppendChunk(png, "IDAT", {packed.get(), used});
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace engine
