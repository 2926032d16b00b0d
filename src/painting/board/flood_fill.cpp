/*
 * Fills by whole runs of a row instead of single pixels. GetFilledArea visits the start, then
 * works through a queue in which a run leads to its own row and to the rows above and below.
 * VisitRow finds the unmarked pixels there, and FillAlphaArea turns each into a run, marks it and
 * queues it if it is open. The marks, the queue and the result live in one ProcessData.
 */
#include "painting/board/flood_fill.h"

#include <algorithm>
#include <cstring>

namespace painting {

using namespace engine;

namespace {

constexpr auto isLine = [](Rgba pixel) { return pixel.a == 255; };

// Visits what is left of row `y` between the two columns, as far as that lies in the picture.
void VisitRow(int y, int begin, int end, FloodFill::ProcessData& process) {
  const FloodFill::TextureData& data = process.data;
  if (y < 0 || y >= data.height) return;
  const std::uint8_t* marks = process.processeds.data();
  const std::uint8_t* next = marks + y * data.width + std::max(begin, 0);
  const std::uint8_t* last = marks + y * data.width + std::min(end, data.width);
  // FillAlphaArea marks the pixel found, so the next search from the same place moves past it;
  // without that mark the loop would not end.
  while ((next = static_cast<const std::uint8_t*>(std::memchr(next, 0, last - next)))) {
    FloodFill::FillAlphaArea(static_cast<int>(next - marks), process);
  }
}

}  // namespace

FloodFill::TextureData::TextureData(const Texture& texture)
    : width(texture.Width()), height(texture.Height()), length(width * height), pixels(texture.Pixels()) {}

MaskTexture FloodFill::GetFilledArea(const Texture& texture, IVec2 start) {
  ProcessData process{TextureData(texture)};
  if (start.x >= 0 && start.x < texture.Width()) VisitRow(start.y, start.x, start.x + 1, process);
  for (; !process.taskQueue.empty(); process.taskQueue.pop()) {
    const auto [y, begin, end] = process.taskQueue.front();
    // The extra column on each side takes in the lines that end the run: for columns 3 to 6,
    // columns 2 and 7.
    VisitRow(y, begin - 1, end + 1, process);
    VisitRow(y - 1, begin, end, process);
    VisitRow(y + 1, begin, end, process);
  }
  return MaskTexture(texture.Size(), std::move(process.newPixels));
}

Texture FloodFill::GetFilledAreaTexture(const Texture& texture, Rgba fill, IVec2 start) {
  return GetFilledArea(texture, start).ToTexture(fill);
}

std::vector<Rgba> FloodFill::GetFilledAreaPixels(const Texture& texture, Rgba fill, IVec2 start) {
  const Texture filled = GetFilledAreaTexture(texture, fill, start);
  return {filled.Pixels().begin(), filled.Pixels().end()};
}

void FloodFill::FillAlphaArea(int index, ProcessData& process) {
  const TextureData& data = process.data;
  if (index < 0 || index >= data.length || process.processeds[index]) return;

  const int x = index % data.width;
  const auto row = data.pixels.subspan(index - x, data.width);
  PixelRun run{.y = index / data.width, .begin = x, .end = x + 1};
  // A line is recorded as a run of one pixel but not queued, so nothing spreads beyond it.
  if (isLine(row[x])) {
    process.extractList.push_back(index);
  } else {
    // For x = 5 and a line at column 2 the backward search stops there and begin is 3; with no
    // line it reaches rend and begin is 0.
    run.begin = static_cast<int>(row.rend() - std::find_if(row.rend() - x, row.rend(), isLine));
    run.end = static_cast<int>(std::find_if(row.begin() + x, row.end(), isLine) - row.begin());
    process.taskQueue.push(run);
  }
  std::fill_n(process.processeds.begin() + (index - x + run.begin), run.end - run.begin, 1);
  process.newPixels.push_back(run);
}

}  // namespace painting
