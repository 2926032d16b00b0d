#pragma once

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/ui/visual.h"

namespace engine {

class Selectable;

// For components that react to presses. A press goes to the nearest object that has any, from the touched one
// upwards.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const Touch& /*touch*/) {}
  // Also when the press is cancelled.
  virtual void OnPointerUp(const Touch& /*touch*/) {}
  virtual void OnPointerClick(const Touch& /*touch*/) {}
};

// For components that react to drags, found the same way. A drag cancels the press of any other object.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnPotentialDrag(const Touch& /*touch*/) {}
  // The touch's delta is the whole way since it came down.
  virtual void OnBeginDrag(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  virtual void OnEndDrag(const Touch& /*touch*/) {}
};

// Turns touches into the presses, clicks and drags of widgets.
class PointerDispatcher {
 public:
  explicit PointerDispatcher(float threshold) : dragThreshold(threshold) {}

  // The pixels a finger must travel before its press becomes a drag.
  float dragThreshold;
  // The control pressed last.
  Handle<Selectable> selected;

  // The topmost raycast target or collider at a screen point.
  [[nodiscard]] static Visual* TopmostAt(Vec2 point);
  [[nodiscard]] bool IsOverWidget(int fingerId) const;

  // For the frame loop.
  void Dispatch();

 private:
  struct Pointer {
    Vec2 origin{};
    Handle<Object> pressed;
    Handle<Object> dragged;
    bool isDragging = false;
  };

  // Where a click last landed, on which scene, and the scene that came next.
  struct Click {
    Vec2 position{};
    double time = 0;
    Handle<Object> scene;
    std::optional<Handle<Object>> nextScene;
  };

  [[nodiscard]] Pointer Begin(const Touch& touch) const;
  void Move(Pointer& pointer, const Touch& touch) const;
  void End(const Pointer& pointer, const Touch& touch);
  [[nodiscard]] bool RepeatsClickOfLeftScene(const Touch& touch) const;
  static void OfferBackKey();

  std::map<int, Pointer> pointers_;
  std::optional<Click> lastClick_;
};

PointerDispatcher& Pointers();

}  // namespace engine
