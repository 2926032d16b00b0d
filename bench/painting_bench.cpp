/*
 * Times the painting boards, from a bare texture copy through strokes, fills, masks and history
 * steps to whole frames under a drawing finger. Studio owns the engine and places a board in its
 * current scene. Some benchmarks then call the board directly, which keeps the engine's frame out
 * of the figure, while others go through Scribble, which feeds touch input and runs frames so that
 * the chosen tool does the painting. The sets that Place returns refer to objects of the scene, so
 * the Studio must outlive their use.
 */
#include <benchmark/benchmark.h>

#include "coloring/tools/textured_brush_modes.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "painting/board/svg_cell_coloring_board.h"
#include "painting/canvas/texture_utils.h"
#include "scenes/demo/painting_demos.h"
#include "scenes/paint/brushes.h"
#include "scenes/paint/palette.h"
#include "scenes/pieces/boards.h"
#include "scenes/pieces/surfaces.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;
using namespace painting;
using namespace scenes;

// In the demo page's largest cell.
constexpr Vec2 sky{0.02f, 0.98f};

// A running engine that draws nothing, with a canvas to put a board on.
class Studio {
 public:
  Studio() : engine_({.dataFolder = folder_.Path(), .simulated = true}) {}

  template <class Build>
  auto Place(Build build) {
    // A set such as BoardSet holds references, so it cannot be made empty and assigned later. The
    // optional waits until the callback constructs the set in place, which must have happened
    // before it is dereferenced below.
    std::optional<std::invoke_result_t<Build, Object&>> set;
    Scenes().Current().Instantiate("studio",
                                   [&](Object& root) { set.emplace(build(Page(root, theme::white))); });
    engine_.Frame();
    return *set;
  }

  BoardSet DemoBoard() {
    const BoardSet set =
        Place([](Object& page) { return BoardWithTools(page, "stage", Whole(), BoardKind::Svg); });
    // The cast to a reference throws std::bad_cast if the board made above is not an SVG one.
    dynamic_cast<SVGCellColoringBoard&>(set.board).InitializeWithSVG(DemoPage());
    return set;
  }

  // Times the frames in which a finger that is already drawing jumps between two points.
  void Scribble(benchmark::State& state, const CellColoringBoard& board, Vec2 from, Vec2 to) {
    const Rect rect = board.Owner().WorldRect();
    const auto jump = [&] {
      // The finger goes down at the first point, so the first jump leads to the second point, the
      // next one back, and so on.
      std::swap(from, to);
      Input().Move(0, rect.At(from));
      engine_.Frame();
    };
    Input().Press(0, rect.At(from));
    // These untimed jumps keep the start of the stroke out of the figure.
    for (int i = 0; i < 10; ++i) jump();
    // Both textures are counted, as a stroke may show in either; a board without a cover adds 0.
    const auto version = [&] { return board.GetMainTexture()->Version() + Version(board.GetCoverTexture()); };
    // Taken after the warm-up, so the check below passes on what the timed frames painted and not
    // on the first jumps.
    const std::uint64_t before = version();
    for (auto _ : state) jump();
    if (version() == before) state.SkipWithError("The finger painted nothing");
  }

 private:
  static std::uint64_t Version(const TexturePtr& texture) { return texture ? texture->Version() : 0; }

  support::TempFolder folder_;
  Engine engine_;
};

// Paints through the mask of the cell at `sky`, so the board must have its cells before this is
// called.
Brush SkyBrush(CellColoringBoard& board, float scale) {
  Brush brush(RoundBrush(), scale, palette::colors.front());
  brush.SetUseAlphaMask(true);
  brush.SetAlphaMask(board.GetMaskTexture(sky));
  return brush;
}

// In another colour each time, so that it always changes the picture.
void Stroke(CellColoringBoard& board, Brush& brush) {
  // SkyBrush starts with colors[0], so the first stroke is in colors[1], the second in colors[0]
  // again.
  brush.SetColor(brush.Color() == palette::colors[0] ? palette::colors[1] : palette::colors[0]);
  board.Paint(brush, {0.95f, 0.72f}, {0.05f, 0.94f}, 30);
}

void BoardCopy(benchmark::State& state) {
  const Texture board(IVec2(2048), whitePixel);
  Texture copy(board.Size());
  for (auto _ : state) {
    std::ranges::copy(board.Pixels(), copy.EditAll().begin());
    // Makes the compiler assume that the copy is read, so that it cannot drop the work.
    benchmark::ClobberMemory();
  }
}

void Stroke30(benchmark::State& state) {
  Studio studio;
  CellColoringBoard& board = studio.DemoBoard().board;
  Brush brush = SkyBrush(board, 0.05f);
  for (auto _ : state) Stroke(board, brush);
}

// On a page without lines, where no mask spares any of the work.
template <class Tool>
void FlingBroadest(benchmark::State& state) {
  Studio studio;
  const BoardSet set =
      studio.Place([](Object& page) { return BoardWithTools(page, "stage", Whole(), BoardKind::Picture); });
  set.board.InitializeCell(std::make_shared<Texture>(IVec2(700)));
  auto& tool = set.modeList.Require<Tool>();
  tool.SetScale(palette::broadestBrush);
  set.runner.RunMode(tool);
  // Nearly corner to corner, so that each jump crosses the whole diagonal; the thousandth keeps
  // both points inside the board.
  studio.Scribble(state, set.board, Vec2(0.001f), Vec2(0.999f));
}

void WorstStrokeFrame(benchmark::State& state) { FlingBroadest<coloring::SprayTexturedBrushMode>(state); }
void WorstCrayonFrame(benchmark::State& state) { FlingBroadest<coloring::CrayonTexturedBrushMode>(state); }
void WorstGradientFrame(benchmark::State& state) { FlingBroadest<GradientBrushMode>(state); }

// Times the first request for a mask after the cells are set up. The set-up is repeated off the
// clock in each round, so that a mask from the round before does not answer the request.
void FirstTouch(benchmark::State& state, int side) {
  Studio studio;
  CellColoringBoard& board = studio.DemoBoard().board;
  const TexturePtr page = board.cellTrackingTexture;
  // Scaled once, ahead of the loop, and not at all when the page already has the wanted width.
  const TexturePtr tracking = side == page->Width() ? page : TextureUtils::ScaleTexture(*page, side, side);
  for (auto _ : state) {
    state.PauseTiming();
    board.paintHistorySaver->Owner().Destroy();
    Scenes().EndFrame();
    board.InitializeCell(tracking);
    state.ResumeTiming();
    benchmark::DoNotOptimize(board.GetMaskTexture(sky));
  }
}

void FirstTouch700(benchmark::State& state) { FirstTouch(state, 700); }
void FirstTouch2048(benchmark::State& state) { FirstTouch(state, 2048); }

void BucketFrame(benchmark::State& state) {
  Studio studio;
  CellColoringBoard& board = studio.DemoBoard().board;
  Brush brush = SkyBrush(board, 1.5f);
  // No two fills start at the same point, so nothing of one dab serves the next.
  int tap = 0;
  // The remainder is taken before the product, so x runs 0.03, 0.02, 0.03 and two fills in a row
  // start apart.
  for (auto _ : state) board.Paint(brush, sky + Vec2(++tap % 2 * 0.01f, 0));
}

// Times one step of the history after each stroke; `undoes` says which.
void HistoryStep(benchmark::State& state, bool undoes) {
  Studio studio;
  CellColoringBoard& board = studio.DemoBoard().board;
  Brush brush = SkyBrush(board, 0.05f);
  for (auto _ : state) {
    state.PauseTiming();
    Stroke(board, brush);
    // An undo needs a saved state to step back from, so the saving is done here off the clock.
    // Without `undoes`, the saving is itself the timed step.
    if (undoes) board.SaveMainTextureHistory();
    state.ResumeTiming();
    undoes ? board.paintHistorySaver->Undo(board.GetMainTexture()) : board.SaveMainTextureHistory();
  }
}

void Snapshot(benchmark::State& state) { HistoryStep(state, false); }
void Undo(benchmark::State& state) { HistoryStep(state, true); }

// The points lie 0.04 and 0.03 apart, so a jump covers 0.05 of the board; at 60 frames a second
// that makes 3 widths.
void MandalaFrame(benchmark::State& state) {
  Studio studio;
  const MandalaSet set = studio.Place([](Object& page) { return MandalaWithTools(page, "stage", Whole()); });
  set.board.InitializeMandalaBoard();
  set.runner.RunMode(set.drawMode);
  // A brisk stroke: three board widths a second.
  studio.Scribble(state, set.board, {0.6f, 0.8f}, {0.64f, 0.83f});
}

BENCHMARK(BoardCopy);
BENCHMARK(Stroke30);
BENCHMARK(WorstStrokeFrame);
BENCHMARK(WorstCrayonFrame);
BENCHMARK(WorstGradientFrame);
BENCHMARK(FirstTouch700);
BENCHMARK(FirstTouch2048);
BENCHMARK(BucketFrame);
BENCHMARK(Snapshot);
BENCHMARK(Undo);
BENCHMARK(MandalaFrame);

}  // namespace
