#pragma once

#include <random>

#include "driver/hand.h"

namespace driver {

// Handles the app like a toddler. The same seed gives the same actions on the same screens.
class Monkey {
 public:
  Monkey(const Hand& hand, unsigned seed) : hand_(hand), random_(seed) {}

  void Act();

 private:
  // Not the standard distributions, whose numbers differ from one library to the next.
  int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  float Fraction() { return static_cast<float>(Below(10001)) / 10000; }
  engine::Vec2 PointIn(const engine::Rect& rect);
  void TapAControl();
  void Scribble(const engine::Rect& area);

  const Hand& hand_;
  std::mt19937 random_;
};

}  // namespace driver
