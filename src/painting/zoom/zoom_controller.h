#pragma once

#include "engine/scene/object.h"

namespace painting {

struct ZoomControllerSetting {
  // Local scales, not multiples of the starting one.
  float maxScale = 5;
  float minScale = 0.1f;
  // A scale this close to the starting one snaps back.
  float scaleSnapValue = 0.1f;
  float snapTime = 0.3f;
  float snapSpeedPow = 2;
};

// Lets two fingers move and enlarge its object, the board, and eases it back when it is left too small or too
// far away. All positions and distances are in the units of the board's parent.
class ZoomController : public engine::Component {
 public:
  // The rectangle whose width the board takes at the start.
  engine::Handle<engine::Object> canvas;
  ZoomControllerSetting setting;
  bool isActive = false;
  // For listeners; nothing raises it.
  engine::Event<> onRelativeScaleChanged;

  [[nodiscard]] float boardRelativeScale() const { return rectTransform().scale.x / initialScale.x; }
  [[nodiscard]] float GetCanvasFullWidth() const { return canvasRectTransform().Width(); }
  [[nodiscard]] float GetFullWidthScale() const { return GetCanvasFullWidth() / Owner().Size().x; }
  [[nodiscard]] engine::Vec2 GetInitialPosition() const { return rectTransform().position; }
  [[nodiscard]] bool IsSnapRequired() const;
  [[nodiscard]] bool CheckIsDobuleTouch() const;

  void SetInitialTransform();
  void MoveRect();
  engine::Routine OnUpdate();
  engine::Routine OnSnap();

  void Start() override;

 private:
  [[nodiscard]] engine::RectTransform& rectTransform() const { return Owner().transform; }
  [[nodiscard]] engine::Rect canvasRectTransform() const { return canvas->LocalRect(); }

  bool isTouching = false;
  bool isSelfMoving = false;
  engine::Vec2 initialPosition{};
  engine::Vec2 initialScale{1};
  // Half the board's width at the starting scale.
  float initialRectWidth = 0;
};

}  // namespace painting
