#pragma once

#include <cstdint>
#include <queue>
#include <span>
#include <vector>

#include "engine/graphics/mask_texture.h"

namespace painting {

// Finds one cell of a page. From the start it spreads left, right, up and down through every pixel that is
// not fully opaque; the opaque pixels that stop it, the lines, belong to the result too. A start outside the
// picture finds nothing.
class FloodFill {
 public:
  struct TextureData {
    explicit TextureData(const engine::Texture& texture);

    int width;
    int height;
    int length;
    std::span<const engine::Rgba> pixels;
  };

  struct ProcessData {
    explicit ProcessData(const TextureData& source) : data(source), processeds(source.length) {}

    TextureData data;
    std::vector<engine::PixelRun> newPixels;
    std::vector<std::uint8_t> processeds;
    // Filled runs whose neighbours have not been visited yet.
    std::queue<engine::PixelRun> taskQueue;
    // The indexes of the line pixels reached.
    std::vector<int> extractList;
  };

  [[nodiscard]] static engine::MaskTexture GetFilledArea(const engine::Texture& texture, engine::IVec2 start);
  // The same as a picture: `fill` on the cell and clear elsewhere.
  [[nodiscard]] static engine::Texture GetFilledAreaTexture(const engine::Texture& texture, engine::Rgba fill,
                                                            engine::IVec2 start);
  [[nodiscard]] static std::vector<engine::Rgba> GetFilledAreaPixels(const engine::Texture& texture,
                                                                     engine::Rgba fill, engine::IVec2 start);

  // Visits a pixel, and with it all of its row up to the lines on either side.
  static void FillAlphaArea(int index, ProcessData& process);
};

}  // namespace painting
