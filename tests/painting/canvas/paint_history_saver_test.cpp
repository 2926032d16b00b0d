/*
 * Runs the undo history beside a simple model, a list of whole textures with a current index, and
 * compares the two through random undo, redo, save, reset and paint steps. Counts and events are
 * compared as well as pixels.
 */
#include "painting/canvas/paint_history_saver.h"

#include <random>

#include "support/board_fixture.h"

namespace painting {
namespace {

using namespace engine;

using PaintHistory = support::EngineTest;

TEST_F(PaintHistory, MatchesAListOfWholeCopiesThroughRandomEdits) {
  const IVec2 size(200, 150);
  auto& history = PaintHistorySaver::Create(5, size);
  int events = 0;
  history.onHistoryChanged.Subscribe(history, [&] { ++events; });
  auto layer = std::make_shared<Texture>(size, whitePixel);
  history.Undo(layer);
  history.Save(layer);

  std::vector<Texture> states{*layer};
  int current = 0;
  int expectedEvents = 1;
  std::mt19937 random(2);
  for (int round = 0; round < 400; ++round) {
    const unsigned action = random() % 8;
    const int step = action == 0 || action == 1 ? -1 : action == 2 ? 1 : 0;
    if (step != 0) {
      step < 0 ? history.Undo(layer) : history.Redo(layer);
      // A step past either end must change nothing and raise no event; a stray event would show up
      // in the next round that reaches the checks below.
      if (current + step < 0 || current + step >= std::ssize(states)) continue;
      current += step;
      ++expectedEvents;
      ASSERT_TRUE(support::SamePixels(*layer, states[current])) << round;
    } else if (action == 3) {
      history.Save(layer);
      // Saving drops the states that could be redone, then the oldest one if five remain. With
      // five states and the last one current, the list stays at five and the undo count at 4.
      states.erase(states.begin() + current + 1, states.end());
      if (states.size() == 5) states.erase(states.begin());
      states.push_back(*layer);
      current = static_cast<int>(states.size()) - 1;
      ++expectedEvents;
    } else if (action == 4 && round % 3 == 0) {
      layer = std::make_shared<Texture>(size, whitePixel);  // As a reset does.
    } else {
      const IVec2 corner{random() % 200, random() % 150};
      const PixelRows rows = layer->Edit({corner - 50, corner + 30});
      const Rgba color{static_cast<std::uint8_t>(round), 0, 0, 255};
      // The requested square can reach past the layer, so the bounds come from the area actually
      // opened.
      for (int y = rows.Area().min.y; y < rows.Area().max.y; ++y) std::ranges::fill(rows.Row(y), color);
    }
    ASSERT_EQ(history.undoCount(), current);
    ASSERT_EQ(history.redoCount(), std::ssize(states) - 1 - current);
    ASSERT_EQ(events, expectedEvents);
  }
}

}  // namespace
}  // namespace painting
