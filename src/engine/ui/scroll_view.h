#pragma once

#include <optional>

#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"

namespace engine {

// A window onto a larger child that follows the finger along one axis, glides on and springs back at the
// ends. The content has its anchors and pivot at the start of that axis: the top or the left.
class ScrollView : public Clip, public DragHandler {
 public:
  ScrollView() { raycastTarget = true; }

  Handle<Object> content;
  Axis axis = Axis::Vertical;
  // Unless 0, the view comes to rest on a multiple of this.
  float pageLength = 0;

  // How far the content is scrolled from its start, from 0 to MaxOffset() when at rest.
  [[nodiscard]] float Offset() const;
  [[nodiscard]] float MaxOffset() const;
  // Jumps there and stops.
  void SetOffset(float offset);
  void GlideTo(float offset);
  // The offset nearest to the present one that shows the whole descendant with a margin beside it.
  [[nodiscard]] float OffsetShowing(const Object& item, float margin = 0) const;
  // One turn of a mouse wheel; positive is towards the end.
  void Roll(float notches);
  [[nodiscard]] bool IsHeld() const { return finger_.has_value(); }

  void Update() override;
  void OnDisable() override;
  void OnPotentialDrag(const Touch& touch) override;
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;

 private:
  [[nodiscard]] int Along() const { return static_cast<int>(axis); }
  // Content moves up (+y) or left (-x) as the offset grows.
  [[nodiscard]] float Direction() const { return axis == Axis::Vertical ? 1 : -1; }
  [[nodiscard]] float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  [[nodiscard]] float RestingPlace(float offset) const;
  void MoveTo(float offset) { content->transform.position[Along()] = offset * Direction(); }
  void Coast(float seconds);

  std::optional<int> finger_;
  // The offset that the finger asks for, less its own position.
  float grip_ = 0;
  float previousOffset_ = 0;
  float velocity_ = 0;
  std::optional<float> target_;
};

// Makes the scroll view on its object as tall as its content, up to a limit.
class ContentHeightFitter : public Layout {
 public:
  float maxHeight = 0;

 protected:
  void Arrange() override { Resize(1, std::min(Owner().Require<ScrollView>().content->Size().y, maxHeight)); }
};

}  // namespace engine
