#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace engine {

enum class MouseButton { Left, Right };

// Lets a mouse play fingers. The left button is one finger and the right button two side by side; the wheel
// pinches over a collider and scrolls anywhere else. Positions are screen pixels.
class Mouse {
 public:
  void MoveTo(Vec2 position);
  void Press(MouseButton button);
  void Release(MouseButton button);
  // Positive is away from the user: in, or up.
  void Roll(float notches);

  // Carries a pinch on by one frame.
  void Update();

 private:
  // Two fingers on a horizontal line.
  struct Pair {
    Vec2 centre{};
    float distance = 0;
  };

  void BeginPinch();
  void Scroll(float notches) const;
  void PressPair(const Pair& pair);
  void MovePair(const Pair& pair);
  void ReleasePair();

  Vec2 position_{};
  std::optional<MouseButton> held_;
  std::optional<Pair> pair_;
  // Changes of the fingers' distance: what the wheel has asked for, and what is left of the running pinch.
  float spreadWanted_ = 0;
  float spreadLeft_ = 0;
};

}  // namespace engine
