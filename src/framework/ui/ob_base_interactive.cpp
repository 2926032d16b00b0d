/*
 * Reacts to the touch steps that ObBaseFramework sends: a tap plays its effects and starts a rest
 * during which further taps are ignored, and a drag moves the owner to the shared touch position.
 */
#include "framework/ui/ob_base_interactive.h"

#include "framework/ui/ob_base_framework.h"

namespace framework {

using namespace engine;

void ObBaseInteractive::TouchBegenEvent() {
  if (!canInteractive) return;
  if (tapSound) DoSound();
  if (anim) DoAnim();
  InteractiveBen();
}

// Does not look at canInteractive, so an object can be dragged while it rests.
void ObBaseInteractive::TouchMovedEvent() { Owner().SetWorldPosition(*ObBaseFramework::curTouchPos); }

void ObBaseInteractive::DoAnim() {
  if (!animName.empty()) anim->SetTrigger(animName);
}

void ObBaseInteractive::InteractiveBen() { StartRoutine(Rest()); }

Routine ObBaseInteractive::Rest() {
  canInteractive = false;
  co_await Seconds(touchBenTime);
  canInteractive = true;
}

}  // namespace framework
