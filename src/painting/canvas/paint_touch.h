#pragma once

#include "engine/ui/pointers.h"

namespace painting {

class PaintTouch {
 public:
  // A touch may paint unless it has ended or lies over a widget.
  [[nodiscard]] static bool IsAvailable(const engine::Touch& touch) {
    return touch.phase != engine::TouchPhase::Ended && !engine::Pointers().IsOverWidget(touch.fingerId);
  }

  // The only touch, if there is exactly one and it may paint.
  [[nodiscard]] static const engine::Touch* Single() {
    const auto touches = engine::Input().Touches();
    return touches.size() == 1 && IsAvailable(touches.front()) ? &touches.front() : nullptr;
  }
};

}  // namespace painting
