/*
 * Performs touch gestures and key presses on the engine's input, running frames between the steps
 * so that the app can see each state. Each gesture ends with the settling frames, so the next
 * command finds its effects begun.
 */
#include "driver/hand.h"

#include <cmath>

#include "engine/input/input.h"

namespace driver {

using namespace engine;

namespace {

constexpr int tapFrames = 3;
constexpr int dragFrames = 30;
// One for the release to be seen, and one for what it set off to begin.
constexpr int settleFrames = 2;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void Hand::Tap(Vec2 point) const {
  Input().Press(0, point);
  Frames(tapFrames);
  Input().Release(0);
  Frames(settleFrames);
}

void Hand::Drag(std::span<const Vec2> path) const {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

  // The path must hold at least one point.
  Input().Press(0, path.front());
  Frames(1);
  // A path of no length skips the moves, which also avoids dividing zero by zero below.
  for (std::size_t i = 1; i < path.size() && length > 0; ++i) {
    // Segments 100 and 200 long get 10 and 20 of the 30 steps. A very short one still gets one, so
    // that its end is not skipped.
    const int steps =
        std::max(1, int(std::lround(glm::distance(path[i - 1], path[i]) / length * dragFrames)));
    for (int step = 1; step <= steps; ++step) {
      Input().Move(0, glm::mix(path[i - 1], path[i], Share(step, steps)));
      Frames(1);
    }
  }
  Input().Release(0);
  Frames(settleFrames);
}

void Hand::Pinch(Vec2 centre, float fromDistance, float toDistance) const {
  for (int step = 0; step <= dragFrames; ++step) {
    // Each finger is half the distance from the centre: going from 100 to 300 apart, each moves
    // from 50 to 150 away.
    const Vec2 reach{glm::mix(fromDistance, toDistance, Share(step, dragFrames)) / 2, 0};
    const auto act = step == 0 ? &InputState::Press : &InputState::Move;
    (Input().*act)(0, centre - reach);
    (Input().*act)(1, centre + reach);
    Frames(1);
  }
  Input().Release(0);
  Input().Release(1);
  Frames(settleFrames);
}

void Hand::PressBack() const {
  Input().Hit(Key::Back);
  Frames(settleFrames);
}

void Hand::Frames(int count) const {
  for (int i = 0; i < count; ++i) runFrame_();
}

}  // namespace driver
