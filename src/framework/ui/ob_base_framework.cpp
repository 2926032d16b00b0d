/*
 * Turns the first touch of each frame into begin, drag and end calls on the object under the
 * finger. Update either clears everything on request or passes the touch to Dispatch, which picks
 * a handler by phase. The handlers keep the finger's hit and the list of held objects up to date,
 * then notify the object's ObBaseInteractive through Tell. The ban, the clear request and the
 * touch position are static, so other code can reach them without an instance.
 */
#include "framework/ui/ob_base_framework.h"

#include <algorithm>

#include "engine/screen.h"
#include "framework/app/static_routine.h"
#include "framework/ui/ob_base_interactive.h"

namespace framework {

using namespace engine;

namespace {

Routine LiftBanAfter(float seconds) {
  co_await Seconds(seconds);
  *ObBaseFramework::isTouchBen = false;
}

}  // namespace

void ObBaseFramework::TouchBen(float time) {
  *isTouchBen = true;
  StaticRoutine::DoRoutine(LiftBanAfter(time));
}

void ObBaseFramework::Awake() {
  *isTouchBen = false;
  *isTouchClear = false;
  // On a 1000 x 2000 screen, touches are clamped to 100..950 across and 200..1900 up.
  screenBoundMin = 0.1f * Vec2(Screen().Size());
  screenBoundMax = 0.95f * Vec2(Screen().Size());
}

void ObBaseFramework::Update() {
  // Comes before the ban check, so a clear request works during a ban too. It takes up the whole
  // frame: no touch is read in it.
  if (std::exchange(*isTouchClear, false)) return TouchClear();
  InputTouch();
}

// Lets go silently: no TouchEndedEvent is sent to what was held.
void ObBaseFramework::TouchClear() {
  touchObjs.clear();
  hits.fill(hitDummy);
}

void ObBaseFramework::InputTouch() {
  if (*isTouchBen) return;
  if (Input().TouchCount() == 0) return TouchClear();
  Dispatch(Input().Touches().front());
}

void ObBaseFramework::InputTouchEditor() {
  const auto touches = Input().Touches();
  if (const auto mouse = std::ranges::find(touches, 0, &Touch::fingerId); mouse != touches.end())
    Dispatch(*mouse);
}

void ObBaseFramework::Dispatch(const Touch& touch) {
  // `hits` has 20 places, so finger 20 and above are ignored; `at` would throw for them.
  if (touch.fingerId >= std::ssize(hits)) return;
  switch (touch.phase) {
    case TouchPhase::Began:
      return OnTouchBegin(touch);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return OnTouchDrag(touch);
    case TouchPhase::Ended:
      return OnTouchEnd(touch);
    case TouchPhase::Canceled:
      return;
  }
}

void ObBaseFramework::OnTouchBegin(Touch touch) {
  // Must come first, since the raycast starts from the position that this sets.
  Follow(touch);
  hit = MainCamera().Raycast(*curTouchPos).value_or(hitDummy);
  hits.at(touch.fingerId) = hit;
  const Handle<Object> object = HeldBy(touch);
  if (!object) return;
  // Another finger already holds this object. The dummy hit makes this finger's later drags and
  // its end do nothing, so the first holder keeps it.
  if (std::ranges::count(touchObjs, object) > 0) {
    hits.at(touch.fingerId) = hitDummy;
    return;
  }
  touchObjs.push_back(object);
  TouchBeginAction(touch);
}

void ObBaseFramework::OnTouchDrag(Touch touch) {
  Follow(touch);
  if (HeldBy(touch)) TouchDragAction(touch);
}

void ObBaseFramework::OnTouchEnd(Touch touch) {
  // Looked up before the event, so that the right entry is erased whatever the handler does.
  const Handle<Object> object = HeldBy(touch);
  if (!object) return;
  TouchEndAction(touch);
  std::erase(touchObjs, object);
}

void ObBaseFramework::TouchBeginAction(Touch touch) { Tell(touch, &ObBaseInteractive::TouchBegenEvent); }

void ObBaseFramework::TouchDragAction(Touch touch) { Tell(touch, &ObBaseInteractive::TouchMovedEvent); }

void ObBaseFramework::TouchEndAction(Touch touch) { Tell(touch, &ObBaseInteractive::TouchEndedEvent); }

// Clamps in screen pixels, before the conversion to world coordinates.
void ObBaseFramework::Follow(const Touch& touch) const {
  *curTouchPos = MainCamera().ScreenToWorld(glm::clamp(touch.position, screenBoundMin, screenBoundMax));
}

Object* ObBaseFramework::HeldBy(const Touch& touch) const {
  const Handle<Collider>& collider = hits.at(touch.fingerId).collider;
  return collider ? &collider->Owner() : nullptr;
}

// An object with a collider but no ObBaseInteractive is held like any other, but nothing is called
// on it.
void ObBaseFramework::Tell(const Touch& touch, void (ObBaseInteractive::*step)()) const {
  const Object* object = HeldBy(touch);
  if (auto* interactive = object ? object->Get<ObBaseInteractive>() : nullptr) (interactive->*step)();
}

}  // namespace framework
