#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointers.h"

namespace engine {

// A control's other looks. One that is missing leaves the image's own sprite.
struct SpriteState {
  SpritePtr pressed;
  SpritePtr selected;
  SpritePtr disabled;
};

// What all controls share: they shrink under a finger and fade while they cannot be used.
class Selectable : public Visual, public PressHandler {
 public:
  Selectable() { raycastTarget = true; }

  bool interactable = true;
  float pressedScale = 0.9f;
  Handle<Image> image;
  SpriteState spriteState;
  // The image follows the control's state by itself. Otherwise the sprites are only kept for other code.
  bool swapsSprites = false;

  // Also asks the canvas groups above.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool IsSelected() const { return Pointers().selected.Get() == this; }
  void Select() { Pointers().selected = this; }

  void Animate(Placement& placement) const override;
  void OnDisable() override { presses_ = 0; }
  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch& touch) override;

 private:
  [[nodiscard]] float Squeeze() const;
  [[nodiscard]] SpritePtr StateSprite() const;
  void CountPress(int change);

  int presses_ = 0;
  float squeezeAtChange_ = 0;
  double changedAt_ = 0;
};

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const Touch& touch) override;
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Handle<ToggleGroup> group;
  // Active while the toggle is on.
  Handle<Object> checkmark;

  [[nodiscard]] bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  void Awake() override;
  void OnPointerClick(const Touch& touch) override;

 private:
  // Returns the toggle of the group that this switched off.
  Toggle* Switch(bool isOn);
  void Show(bool isOn);

  bool isOn_ = false;
};

// At most one of its toggles is on. The old one reports off before the new one reports on, and a tap on the
// one that is on reports on again.
class ToggleGroup : public Component {
 private:
  friend class Toggle;
  Handle<Toggle> current_;
};

// A value along the object's width.
class Slider : public Selectable, public DragHandler {
 public:
  Slider() { pressedScale = 1; }

  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  // The knob travels across its parent, and the fill reaches from its own parent's left edge as far.
  Handle<Object> knob;
  Handle<Object> fill;

  [[nodiscard]] float Value() const { return std::clamp(value_, minValue, maxValue); }
  void SetValue(float value);

  void OnEnable() override { Show(); }
  void OnPointerDown(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;

 private:
  void Show();

  float value_ = 0;
};

}  // namespace engine
