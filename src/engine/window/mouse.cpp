/*
 * A mouse is turned into touches here. Buttons press, move and release simulated fingers directly,
 * whereas the wheel only adds to a wanted spread, which the frame update plays out as a pinch over
 * several frames. A held button has priority: it ends a running pinch, and the wheel and the
 * update do nothing until it is let go. Right button and wheel share the same pair of fingers.
 */
#include "engine/window/mouse.h"

#include "engine/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Real touches have sources from 0 upwards.
constexpr long oneFinger = -1;
constexpr long leftFinger = -2;
constexpr long rightFinger = -3;

// As shares of the screen's width.
constexpr float closestFingers = 0.02f;
// On a screen 1000 pixels wide, a notch asks for 120 pixels of spread, played out at 30 a frame
// over about four frames.
constexpr float spreadPerNotch = 0.12f;
constexpr float spreadPerFrame = 0.03f;
constexpr float longestSpread = 0.48f;

float Pixels(float share) { return share * static_cast<float>(Screen().Width()); }

// Null also when something that is not a collider lies on top of one.
const Collider* ColliderAt(Vec2 point) {
  return dynamic_cast<Collider*>(PointerDispatcher::TopmostAt(point));
}

ScrollView* ViewAround(const Object* object) { return object ? object->GetInParents<ScrollView>() : nullptr; }

}  // namespace

void Mouse::MoveTo(Vec2 position) {
  position_ = position;
  if (held_ == MouseButton::Left) Input().Move(oneFinger, position);
  // The pair is there whenever the right button is held, since the press sets both and nothing
  // drops the pair before the release.
  if (held_ == MouseButton::Right) MovePair({position, pair_->distance});
}

void Mouse::Press(MouseButton button) {
  // A second button is ignored while one is held, and so is its release, which does not match the
  // held one.
  if (held_ || (button == MouseButton::Right && !ColliderAt(position_))) return;
  ReleasePair();
  // Notches not yet played out are forgotten, or they would start a pinch after the button is let
  // go.
  spreadWanted_ = 0;
  held_ = button;
  if (button == MouseButton::Left) {
    Input().Press(oneFinger, position_);
  } else {
    PressPair({position_, Pixels(closestFingers)});
  }
}

void Mouse::Release(MouseButton button) {
  if (held_ != button) return;
  held_.reset();
  if (button == MouseButton::Left) Input().Release(oneFinger);
  ReleasePair();
}

void Mouse::Roll(float notches) {
  if (held_) return;
  if (ColliderAt(position_)) {
    spreadWanted_ += notches * Pixels(spreadPerNotch);
  } else {
    Scroll(notches);
  }
}

void Mouse::Update() {
  if (held_) return;
  if (!pair_) {
    if (spreadWanted_ != 0) BeginPinch();
  } else if (spreadLeft_ == 0) {
    ReleasePair();
  } else {
    // The last step is the remainder itself, so what is left reaches exactly zero. The fingers are
    // then lifted in the following frame.
    const float step = std::clamp(spreadLeft_, -Pixels(spreadPerFrame), Pixels(spreadPerFrame));
    spreadLeft_ -= step;
    MovePair({pair_->centre, pair_->distance + step});
  }
}

void Mouse::BeginPinch() {
  const Collider* collider = ColliderAt(position_);
  if (!collider) {
    // The pointer has left the collider. Keeping the wish would start the pinch later, over
    // whatever collider came next.
    spreadWanted_ = 0;
    return;
  }
  // Both fingers have to stay on the collider, also while it shrinks under them.
  const Rect room = collider->Owner().WorldRect().Intersection({{}, Screen().Size()});
  // In a room 1000 pixels wide on a screen as wide, the limit is 250. A wish for 360 plays 250 now
  // and leaves 110 for another pinch.
  const float longest = std::min(Pixels(longestSpread), room.Width() / 4);
  spreadLeft_ = std::clamp(spreadWanted_, -longest, longest);
  spreadWanted_ -= spreadLeft_;
  // A pinch inwards starts wider by the amount it will close, so that it ends at the closest
  // distance and never below it. The margin covers half the change plus, when closing, the
  // shrinking of the collider.
  const float shrinkage = std::max(0.0f, -spreadLeft_);
  const Vec2 margin = Vec2(Pixels(closestFingers) + std::abs(spreadLeft_) / 2, 0) + shrinkage;
  const Vec2 centre = glm::max(room.min + margin, glm::min(position_, room.max - margin));
  PressPair({centre, Pixels(closestFingers) + shrinkage});
}

// A list that runs up and down comes before a strip inside it that runs sideways.
void Mouse::Scroll(float notches) const {
  const Visual* topmost = PointerDispatcher::TopmostAt(position_);
  ScrollView* view = ViewAround(topmost ? &topmost->Owner() : nullptr);
  if (!view) return;
  // The outer view is taken only if the nearest one is horizontal; a vertical view scrolls itself
  // even inside another.
  ScrollView* outer = ViewAround(view->Owner().Parent());
  (outer && view->axis == Axis::Horizontal ? outer : view)->Roll(-notches);
}

void Mouse::PressPair(const Pair& pair) {
  pair_ = pair;
  Input().Press(leftFinger, pair.centre - Vec2(pair.distance / 2, 0));
  Input().Press(rightFinger, pair.centre + Vec2(pair.distance / 2, 0));
}

void Mouse::MovePair(const Pair& pair) {
  pair_ = pair;
  Input().Move(leftFinger, pair.centre - Vec2(pair.distance / 2, 0));
  Input().Move(rightFinger, pair.centre + Vec2(pair.distance / 2, 0));
}

void Mouse::ReleasePair() {
  // The exchange empties the pair and tells whether there was one, so calling this without a pair
  // does nothing.
  if (!std::exchange(pair_, std::nullopt)) return;
  Input().Cancel(leftFinger);
  Input().Cancel(rightFinger);
}

}  // namespace engine
