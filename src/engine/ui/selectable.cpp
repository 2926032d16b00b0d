/*
 * Selectable derives its look from a count of presses and the time at which that last changed, so
 * no animation has to be stepped. Toggles and sliders bring their own state and child objects up
 * to date before they raise an event, so that listeners find the new state in place.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float disabledAlpha = 0.4f;
constexpr double pressSeconds = 0.05;
constexpr double releaseSeconds = 0.12;

}  // namespace

bool Selectable::IsInteractable() const {
  // The walk starts at the control's own object, so a group beside the control counts as well as
  // those above.
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

// The look is worked out only when the control is drawn, so a list of a thousand costs no updates.
void Selectable::Animate(Placement& placement) const {
  placement.ScaleAboutCentre(glm::mix(1.0f, pressedScale, Squeeze()));
  if (!interactable) placement.alpha *= disabledAlpha;
  if (swapsSprites && image) image->overrideSprite = StateSprite();
}

void Selectable::OnPointerDown(const Touch&) {
  if (!IsInteractable()) return;
  Select();
  CountPress(+1);
}

void Selectable::OnPointerUp(const Touch&) {
  // A release counts even if the control has become unusable since the press, or it would stay
  // squeezed. The check skips a release whose press was refused or was cleared by OnDisable.
  if (presses_ > 0) CountPress(-1);
}

float Selectable::Squeeze() const {
  const double elapsed = Time().UnscaledNow() - changedAt_;
  // A finger lifted after 0.025 s leaves a squeeze of 0.5, which then takes 0.06 s to fade at one
  // per 0.12 s.
  const double change = presses_ > 0 ? elapsed / pressSeconds : -elapsed / releaseSeconds;
  return std::clamp(squeezeAtChange_ + static_cast<float>(change), 0.0f, 1.0f);
}

SpritePtr Selectable::StateSprite() const {
  if (!interactable) return spriteState.disabled;
  if (presses_ > 0) return spriteState.pressed;
  return IsSelected() ? spriteState.selected : nullptr;
}

void Selectable::CountPress(int change) {
  // Squeeze() depends on the old time and count, so it is read before either changes; otherwise
  // the look would jump.
  squeezeAtChange_ = Squeeze();
  changedAt_ = Time().UnscaledNow();
  presses_ += change;
}

void Button::OnPointerClick(const Touch&) {
  if (IsInteractable()) onClick.Raise();
}

void Toggle::SetIsOn(bool isOn) {
  if (isOn == isOn_) return;
  if (Toggle* previous = Switch(isOn)) previous->onValueChanged.Raise(false);
  onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) { Switch(isOn); }

// Brings the checkmark in line with isOn_, and makes a toggle that is already on the current one
// of its group.
void Toggle::Awake() { Switch(isOn_); }

void Toggle::OnPointerClick(const Touch&) {
  if (!IsInteractable()) return;
  if (group && isOn_) {
    onValueChanged.Raise(true);
  } else {
    SetIsOn(!isOn_);
  }
}

Toggle* Toggle::Switch(bool isOn) {
  Show(isOn);
  if (!isOn || !group) return nullptr;
  Toggle* previous = std::exchange(group->current_, this).Get();
  // A toggle that is switched off stays in current_, so the previous one may be off already and
  // then has nothing to report.
  if (!previous || previous == this || !previous->isOn_) return nullptr;
  previous->Show(false);
  return previous;
}

void Toggle::Show(bool isOn) {
  isOn_ = isOn;
  if (checkmark) checkmark->SetActive(isOn);
}

void Slider::SetValue(float value) {
  const float before = Value();
  value_ = value;
  Show();
  // Compares the clamped values: in a range from 0 to 1, going from 1 to 5 raises nothing.
  if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::OnPointerDown(const Touch& touch) {
  Selectable::OnPointerDown(touch);
  OnDrag(touch);
}

void Slider::OnDrag(const Touch& touch) {
  if (!IsInteractable()) return;
  const Object& track = knob ? *knob->Parent() : Owner();
  SetValue(glm::mix(minValue, maxValue, track.LocalRect().FractionOf(track.ToLocal(touch.position)).x));
}

void Slider::Show() {
  const float fraction = (Value() - minValue) / (maxValue - minValue);
  if (knob) knob->transform.anchorMin.x = knob->transform.anchorMax.x = fraction;
  if (fill) fill->transform.anchorMax.x = fraction;
}

}  // namespace engine
