#pragma once

#include <initializer_list>

#include "engine/input/input.h"
#include "scenes/pieces/boards.h"
#include "support/engine_fixture.h"

namespace support {

// A small board with its tools in the middle of a 720 x 1280 screen, and fingers to work it. Points are the
// board's texture coordinates.
class BoardTest : public EngineTest {
 protected:
  static constexpr int side = 256;

  BoardTest() { config.screenSize = {720, 1280}; }

  // The board is not initialised yet.
  void PlaceBoard(scenes::BoardKind kind = scenes::BoardKind::Picture);
  void PlaceMandala();
  // A picture board whose page has two cells, parted by an upright line down the middle.
  void OpenTwoCells();

  template <class Tool>
  Tool& Use() {
    Tool& tool = *root->GetAllInChildren<Tool>().at(0);
    runner->RunMode(tool);
    return tool;
  }

  // Each takes one frame.
  void Press(engine::Vec2 uv, long finger = 0);
  void Move(engine::Vec2 uv, long finger = 0);
  void Lift(long finger = 0);
  // Comes down and wiggles on the spot until a brush has begun to paint.
  void BeginStroke(engine::Vec2 uv);
  // One frame from each point to the next.
  void Stroke(std::initializer_list<engine::Vec2> path);
  // Waits for a fill to end.
  void Tap(engine::Vec2 uv);

  [[nodiscard]] engine::Rgba PaintAt(engine::Vec2 uv) const;
  [[nodiscard]] int Steps() const { return board->paintHistorySaver->undoCount(); }

  engine::Handle<engine::Object> root;
  engine::Handle<painting::CellColoringBoard> board;
  engine::Handle<painting::ColoringModeRunner> runner;

 private:
  template <class Build>
  void Place(Build build);

  engine::Rect boardAtRest_;
};

[[nodiscard]] bool SamePixels(const engine::Texture& a, const engine::Texture& b);
// Counts the pixels of the area that are not `pixel`.
[[nodiscard]] int CountOtherThan(engine::Rgba pixel, const engine::Texture& texture,
                                 const engine::PixelRect& area);

}  // namespace support
