/*
 * Follows each finger from touch to release and sends its events to the objects found when it came
 * down. The topmost solid visual under the point decides the widget, and the nearest ancestors
 * with running handlers become the press and drag targets. A drag that starts on a different
 * object takes the press away, so no click follows. The last click is remembered across a scene
 * change to swallow the second tap of a double tap.
 */
#include "engine/ui/pointers.h"

#include "engine/scene/clock.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A second tap that follows a click this closely, about as far as a fingertip from it, belongs to a double
// tap on the control that the click took away.
constexpr double doubleTapSeconds = 0.5;
constexpr float doubleTapReachInches = 0.4f;

// A handler must also be a Component, or the cast to a reference throws.
template <class Handler>
std::vector<Handler*> RunningHandlers(const Object& object) {
  auto handlers = object.GetAll<Handler>();
  std::erase_if(handlers, [](Handler* handler) { return !dynamic_cast<Component&>(*handler).IsRunning(); });
  return handlers;
}

template <class Handler>
Object* NearestWith(Object* object) {
  while (object && RunningHandlers<Handler>(*object).empty()) object = object->Parent();
  return object;
}

// Targets are kept as handles between frames; once a target is gone, its events are dropped.
template <class Handler>
void Send(const Handle<Object>& target, void (Handler::*event)(const Touch&), const Touch& touch) {
  if (!target) return;
  for (Handler* handler : RunningHandlers<Handler>(*target)) Guarded([&] { (handler->*event)(touch); });
}

// A collider that is no raycast target still counts as topmost, so it hides the widgets behind it
// and the result is null.
Object* WidgetAt(Vec2 point) {
  const Visual* topmost = PointerDispatcher::TopmostAt(point);
  return topmost && topmost->raycastTarget ? &topmost->Owner() : nullptr;
}

}  // namespace

Visual* PointerDispatcher::TopmostAt(Vec2 point) {
  Visual* topmost = nullptr;
  VisitVisuals([&](Visual& visual, const Placement& placement) {
    const bool isSolid = visual.raycastTarget || dynamic_cast<Collider*>(&visual);
    if (isSolid && placement.takesPointer && placement.Covers(point)) topmost = &visual;
  });
  return topmost;
}

bool PointerDispatcher::IsOverWidget(int fingerId) const {
  const auto touches = Input().Touches();
  const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return touch != touches.end() && WidgetAt(touch->position);
}

void PointerDispatcher::Dispatch() {
  // The click's scene is gone, so the current one is its successor. This is noted before the
  // touches are handled, since Begin compares against it.
  if (lastClick_ && !lastClick_->scene && !lastClick_->nextScene) lastClick_->nextScene = Scenes().Current();
  if (Input().WasHit(Key::Back)) OfferBackKey();
  for (const Touch& touch : Input().Touches()) {
    Pointer& pointer = pointers_[touch.fingerId];
    if (touch.phase == TouchPhase::Began) pointer = Begin(touch);
    if (touch.phase == TouchPhase::Moved) Move(pointer, touch);
    // The entry is emptied before the handlers run, so nothing of this touch is left for the
    // finger's next one.
    if (touch.IsOver()) End(std::exchange(pointer, {}), touch);
  }
}

PointerDispatcher::Pointer PointerDispatcher::Begin(const Touch& touch) const {
  // A pointer without targets makes the rest of this touch do nothing.
  if (RepeatsClickOfLeftScene(touch)) return {touch.position};
  Object* widget = WidgetAt(touch.position);
  const Pointer pointer{touch.position, NearestWith<PressHandler>(widget), NearestWith<DragHandler>(widget)};
  Send(pointer.pressed, &PressHandler::OnPointerDown, touch);
  Send(pointer.dragged, &DragHandler::OnPotentialDrag, touch);
  return pointer;
}

void PointerDispatcher::Move(Pointer& pointer, const Touch& touch) const {
  if (!pointer.dragged) return;
  if (!pointer.isDragging) {
    // The first event covers the whole way from the origin, as the movement below the threshold
    // was not reported.
    Touch whole = touch;
    whole.deltaPosition = touch.position - pointer.origin;
    // A control that is itself dragged, such as a slider, has no press to protect.
    const bool dragsItself = pointer.pressed == pointer.dragged;
    if (!dragsItself && glm::length(whole.deltaPosition) < dragThreshold) return;
    pointer.isDragging = true;
    // Emptying the pressed handle is what stops End from sending a second release or a click.
    if (!dragsItself) Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, touch);
    Send(pointer.dragged, &DragHandler::OnBeginDrag, whole);
  }
  Send(pointer.dragged, &DragHandler::OnDrag, touch);
}

void PointerDispatcher::End(const Pointer& pointer, const Touch& touch) {
  // Decided before OnPointerUp is sent, as its handlers may change what lies under the finger. A
  // cancelled touch, or one lifted over another press target, is no click.
  const bool isClick = touch.phase == TouchPhase::Ended && pointer.pressed &&
                       NearestWith<PressHandler>(WidgetAt(touch.position)) == pointer.pressed.Get();
  Send(pointer.pressed, &PressHandler::OnPointerUp, touch);
  if (isClick) {
    // Recorded before the click is sent, because its handler may leave the scene.
    lastClick_ = Click{touch.position, Time().UnscaledNow(), Scenes().Current()};
    Send(pointer.pressed, &PressHandler::OnPointerClick, touch);
  }
  if (pointer.isDragging) Send(pointer.dragged, &DragHandler::OnEndDrag, touch);
}

// A click that leaves its scene is often the first of a double tap, whose second would otherwise press
// whatever the next scene has in the same place.
bool PointerDispatcher::RepeatsClickOfLeftScene(const Touch& touch) const {
  // Holds only in the scene that directly followed the click's own; in that same scene, quick taps
  // all count.
  if (!lastClick_ || !lastClick_->nextScene || lastClick_->nextScene->Get() != &Scenes().Current())
    return false;
  const bool isSoon = Time().UnscaledNow() - lastClick_->time < doubleTapSeconds;
  // At 400 dots per inch the reach is 160 pixels.
  return isSoon &&
         glm::distance(touch.position, lastClick_->position) < Screen().Dpi() * doubleTapReachInches;
}

// Without a modal on screen that takes the pointer, the key is not taken and remains for others to
// read.
void PointerDispatcher::OfferBackKey() {
  Modal* topmost = nullptr;
  VisitVisuals([&](Visual& visual, const Placement& placement) {
    auto* modal = dynamic_cast<Modal*>(&visual);
    if (modal && placement.takesPointer) topmost = modal;
  });
  if (!topmost) return;
  Input().Take(Key::Back);
  topmost->backPressed.Raise();
}

}  // namespace engine
