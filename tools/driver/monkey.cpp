/*
 * Turns random rolls into gestures made through the hand, or now and then into a network switch.
 * Choices and points share one generator, so an added or dropped draw changes what follows for a
 * given seed.
 */
#include "driver/monkey.h"

#include <vector>

#include "driver/sight.h"
#include "engine/screen.h"
#include "engine/web/web.h"

namespace driver {

using namespace engine;

void Monkey::Act() {
  const Rect screen{{}, Screen().Size()};
  const int dice = Below(100);
  // The limits are cumulative: 85 fails 82 but passes 89, a 7% chance.
  if (dice < 50) {
    TapAControl();
  } else if (dice < 70) {
    hand_.Tap(PointIn(screen));
  } else if (dice < 82) {
    Scribble(BoardRect().value_or(screen));
  } else if (dice < 89) {
    Scribble(screen);
  } else if (dice < 94) {
    const Vec2 centre = PointIn(screen);
    const Vec2 distances = PointIn(screen);
    hand_.Pinch(centre, distances.x / 2, distances.y / 3);
  } else if (dice < 98) {
    hand_.PressBack();
  } else {
    Web().SetOffline(Below(3) == 0);
  }
}

Vec2 Monkey::PointIn(const Rect& rect) { return rect.At({Fraction(), Fraction()}); }

void Monkey::TapAControl() {
  const auto controls = ReachableControls();
  const int count = static_cast<int>(controls.size());
  // Below would divide by zero with no controls.
  hand_.Tap(count > 0 ? controls[Below(count)] : PointIn({{}, Screen().Size()}));
}

void Monkey::Scribble(const Rect& area) {
  std::vector<Vec2> path(2 + Below(3));
  for (Vec2& point : path) point = PointIn(area);
  hand_.Drag(path);
}

}  // namespace driver
