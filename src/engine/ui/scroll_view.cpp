/*
 * The scroll position lives in the content's transform, and Offset() reads it back from there.
 * While a finger holds the content, the drag handlers place it and Update measures its speed.
 * After the release Coast spends that speed, and pulls the content to target_ or back between the
 * ends.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace engine {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float friction = 2.5f;
constexpr float brakeBeyondEnd = 30;
constexpr float springRate = 13;
constexpr float velocityResponse = 25;
constexpr float stillSpeed = 8;
constexpr float closeEnough = 0.3f;
constexpr float longestStretch = 220;
constexpr float notchLength = 150;
constexpr float flickSeconds = 0.3f;

// The distance to the goal shrinks exponentially, so two half steps end where one whole step does,
// whatever the frame rate.
float Approach(float value, float goal, float rate, float seconds) {
  return glm::mix(goal, value, std::exp(-rate * seconds));
}

}  // namespace

float ScrollView::Offset() const { return content->transform.position[Along()] * Direction(); }

float ScrollView::MaxOffset() const { return std::max(0.0f, (content->Size() - Owner().Size())[Along()]); }

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  target_.reset();
  MoveTo(offset);
}

void ScrollView::GlideTo(float offset) {
  velocity_ = 0;
  target_ = offset;
}

float ScrollView::OffsetShowing(const Object& item, float margin) const {
  const Rect view = Owner().LocalRect();
  const Rect shown = Owner().LocalToWorld().Inverse().Bounds(item.WorldRect()).Grown(margin);
  const float missingBefore = std::max(0.0f, (view.min - shown.min)[Along()]);
  const float missingAfter = std::max(0.0f, (shown.max - view.max)[Along()]);
  return RestingPlace(Offset() + (missingBefore - missingAfter) * Direction());
}

void ScrollView::Roll(float notches) {
  // Notches add to a glide under way. With pages of 400 a notch of 150 would round back to the
  // same page, so a notch is at least a page long.
  GlideTo(RestingPlace(target_.value_or(Offset()) + notches * std::max(notchLength, pageLength)));
}

void ScrollView::Update() {
  const float seconds = Time().UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (IsHeld()) {
    velocity_ = Approach(velocity_, (Offset() - previousOffset_) / seconds, velocityResponse, seconds);
  } else {
    Coast(seconds);
  }
  previousOffset_ = Offset();
}

void ScrollView::Coast(float seconds) {
  float offset = Offset() + velocity_ * seconds;
  const float goal = Clamped(target_.value_or(offset));
  // Between the ends and without a target the goal is the offset itself, and the speed fades
  // slowly. Otherwise the strong brake ends it, so that the spring below takes over.
  velocity_ = Approach(velocity_, 0, goal == offset ? friction : brakeBeyondEnd, seconds);
  if (std::abs(velocity_) < stillSpeed) velocity_ = 0;
  offset = Approach(offset, goal, springRate, seconds);
  if (std::abs(offset - goal) < closeEnough) {
    offset = goal;
    target_.reset();
  }
  MoveTo(offset);
}

float ScrollView::RestingPlace(float offset) const {
  return Clamped(pageLength > 0 ? std::round(offset / pageLength) * pageLength : offset);
}

void ScrollView::OnDisable() {
  finger_.reset();
  velocity_ = 0;
}

void ScrollView::OnPotentialDrag(const Touch&) { velocity_ = 0; }

void ScrollView::OnBeginDrag(const Touch& touch) {
  if (IsHeld()) return;
  finger_ = touch.fingerId;
  target_.reset();
  // Fixes the content to the finger where it was taken, so that the first OnDrag does not make it
  // jump.
  grip_ = Offset() - Owner().ToLocal(touch.position)[Along()] * Direction();
}

void ScrollView::OnDrag(const Touch& touch) {
  if (finger_ != touch.fingerId) return;
  const float wanted = grip_ + Owner().ToLocal(touch.position)[Along()] * Direction();
  const float beyond = wanted - Clamped(wanted);
  // Past an end the content lags behind the finger: 220 units beyond give 220 * 220 / 660, about
  // 73, and no pull gets it as far as 220.
  MoveTo(Clamped(wanted) + beyond * longestStretch / (std::abs(beyond) + 2 * longestStretch));
}

void ScrollView::OnEndDrag(const Touch& touch) {
  if (finger_ != touch.fingerId) return;
  finger_.reset();
  if (pageLength <= 0) return;
  // A flick adds at most half a page, so it turns to a neighbouring page and does not skip
  // several. Without pages velocity_ is kept for Coast.
  GlideTo(RestingPlace(Offset() + std::clamp(velocity_ * flickSeconds, -pageLength / 2, pageLength / 2)));
}

}  // namespace engine
