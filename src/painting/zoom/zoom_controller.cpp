/*
 * Moves and scales the board under two fingers and eases it back to its starting place. Start
 * measures the starting scale, position and width, then a routine looks at the touches once a
 * frame and either moves the board or starts a snap. The two routines share two flags:
 * isSelfMoving keeps a second snap from starting, and isTouching ends a running one.
 */
#include "painting/zoom/zoom_controller.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/layout.h"

namespace painting {

using namespace engine;

void ZoomController::Start() {
  SetInitialTransform();
  isActive = true;
  StartRoutine(OnUpdate());
}

void ZoomController::SetInitialTransform() {
  // Before the first frame no layout has run yet.
  Layout::ArrangeAll();
  initialScale = Vec2(GetFullWidthScale());
  initialPosition = GetInitialPosition();
  initialRectWidth = Owner().Size().x * initialScale.x / 2;
  rectTransform().scale = initialScale;
}

Routine ZoomController::OnUpdate() {
  while (true) {
    isTouching = isActive && CheckIsDobuleTouch();
    if (isTouching) {
      MoveRect();
    } else if (!isSelfMoving && IsSnapRequired()) {
      StartRoutine(OnSnap());
    }
    co_await NextFrame();
  }
}

bool ZoomController::CheckIsDobuleTouch() const {
  const auto isOnBoard = [this](const Touch& touch) { return Owner().WorldRect().Contains(touch.position); };
  return Input().TouchCount() == 2 && std::ranges::all_of(Input().Touches(), isOnBoard);
}

void ZoomController::MoveRect() {
  const auto touches = Input().Touches();
  const Affine toParent = Owner().Parent()->LocalToWorld().Inverse();
  const Vec2 p0 = toParent(touches[0].position);
  const Vec2 p1 = toParent(touches[1].position);
  const Vec2 q0 = toParent(touches[0].position - touches[0].deltaPosition);
  const Vec2 q1 = toParent(touches[1].position - touches[1].deltaPosition);

  RectTransform& board = rectTransform();
  board.position += (p0 + p1) / 2.0f - (q0 + q1) / 2.0f;

  // The axis on which the gap between the fingers changed more decides the scale for both axes.
  const Vec2 change = glm::abs((p0 - p1) - (q0 - q1));
  const int axis = change.x > change.y ? 0 : 1;
  const float spread = std::abs(p0[axis] - p1[axis]) - std::abs(q0[axis] - q1[axis]);
  // On a board 400 units wide, fingers going from 100 to 150 apart add 2 * 50 / 400 = 0.25 to the
  // scale.
  const float scale = board.scale[axis] + 2 * spread / Owner().Size()[axis];
  board.scale = Vec2(std::clamp(scale, setting.minScale, setting.maxScale));
}

bool ZoomController::IsSnapRequired() const {
  const float growth = rectTransform().scale.x - initialScale.x;
  const float distance = glm::distance(initialPosition, rectTransform().position);
  // Growth is signed, so a board smaller than at the start snaps too. The distance allowed grows
  // with the board: a starting half width of 300 at twice the starting scale gives 600.
  return growth < setting.scaleSnapValue || distance >= initialRectWidth * boardRelativeScale();
}

Routine ZoomController::OnSnap() {
  isSelfMoving = true;
  const RectTransform from = rectTransform();
  for (float time = 0; !isTouching && time < setting.snapTime;) {
    const float eased = std::pow(time / setting.snapTime, setting.snapSpeedPow);
    time += Time().Delta();
    // The easing uses the time before this frame and so stops short of the target; the last step
    // sets the exact values instead.
    const bool isOver = time >= setting.snapTime;
    rectTransform().scale = isOver ? initialScale : from.scale + (initialScale - from.scale) * eased;
    rectTransform().position =
        isOver ? initialPosition : from.position + (initialPosition - from.position) * eased;
    co_await NextFrame();
  }
  isSelfMoving = false;
}

}  // namespace painting
