/*
 * Builds a board with its tools, then works it through simulated fingers and reads back the paint.
 * Place fills root, board and runner, which the other methods rely on, so one of the placing
 * methods comes first. Every finger action runs a frame, so the board sees each as a separate
 * event.
 */
#include "support/board_fixture.h"

#include "scenes/pieces/surfaces.h"

namespace support {

using namespace engine;

template <class Build>
void BoardTest::Place(Build build) {
  Spawn([&](Object& scene) {
    const auto set = build(scenes::Page(scene, colors::white));
    root = set.root;
    board = set.board;
    runner = set.runner;
    board->boardResolution = IVec2(side);
  });
  Frames();
  // Measured after a frame has laid the page out, and kept: fingers aim at this rectangle even if
  // the board is later moved or zoomed.
  boardAtRest_ = board->Owner().WorldRect();
}

void BoardTest::PlaceBoard(scenes::BoardKind kind) {
  Place([kind](Object& page) { return scenes::BoardWithTools(page, "stage", scenes::Whole(), kind); });
}

void BoardTest::PlaceMandala() {
  Place([](Object& page) { return scenes::MandalaWithTools(page, "stage", scenes::Whole()); });
}

void BoardTest::OpenTwoCells() {
  PlaceBoard();
  const auto page = std::make_shared<Texture>(IVec2(side));
  // With a side of 256 the line covers columns 126 to 129 over the full height, leaving no gap
  // that would join the two cells.
  const PixelRows line = page->Edit({{side / 2 - 2, 0}, {side / 2 + 2, side}});
  for (int y = 0; y < side; ++y) std::ranges::fill(line.Row(y), Rgba{0, 0, 0, 255});
  board->InitializeCell(page);
  board->SetCoverTexture(page);
}

void BoardTest::Press(Vec2 uv, long finger) {
  Input().Press(finger, boardAtRest_.At(uv));
  Frames();
}

void BoardTest::Move(Vec2 uv, long finger) {
  Input().Move(finger, boardAtRest_.At(uv));
  Frames();
}

void BoardTest::Lift(long finger) {
  Input().Release(finger);
  Frames();
}

void BoardTest::BeginStroke(Vec2 uv) {
  Press(uv);
  // Odd frames step 0.0005 aside and even ones step back, so the sixth move ends exactly on uv.
  for (int frame = 1; frame <= 6; ++frame) Move(uv + Vec2(frame % 2 * 0.0005f));
}

void BoardTest::Stroke(std::initializer_list<Vec2> path) {
  // The path needs at least one point.
  BeginStroke(*path.begin());
  for (const Vec2 point : path | std::views::drop(1)) Move(point);
  Lift();
}

void BoardTest::Tap(Vec2 uv) {
  Press(uv);
  Lift();
  Wait(0.35f);
}

Rgba BoardTest::PaintAt(Vec2 uv) const {
  // On a texture 256 wide, 0.5 gives column 128. A coordinate of 1 would give 256, one past the
  // last, so uv stays below 1.
  const IVec2 pixel(uv * Vec2(board->GetMainTexture()->Size()));
  return board->GetMainTexture()->At(pixel.x, pixel.y);
}

bool SamePixels(const Texture& a, const Texture& b) { return std::ranges::equal(a.Pixels(), b.Pixels()); }

int CountOtherThan(Rgba pixel, const Texture& texture, const PixelRect& area) {
  int count = 0;
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (const Rgba other : texture.Row(y).subspan(area.min.x, area.Width())) count += other != pixel;
  }
  return count;
}

}  // namespace support
