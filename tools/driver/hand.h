#pragma once

#include <functional>
#include <span>

#include "engine/core/geometry.h"

namespace driver {

// Makes gestures through the app's real input, over as many frames as a person would take.
// Points are screen pixels from the bottom left.
class Hand {
 public:
  explicit Hand(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

  void Tap(engine::Vec2 point) const;
  // At an even speed, in about half a second.
  void Drag(std::span<const engine::Vec2> path) const;
  // Two fingers side by side, whose distance changes.
  void Pinch(engine::Vec2 centre, float fromDistance, float toDistance) const;
  void PressBack() const;

 private:
  void Frames(int count) const;

  std::function<void()> runFrame_;
};

}  // namespace driver
