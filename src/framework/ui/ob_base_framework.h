#pragma once

#include <array>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"

namespace framework {

class ObBaseInteractive;

// Hands the first touch to the ObBaseInteractive whose collider it began on: for scenes whose touchable
// things are not widgets.
class ObBaseFramework : public engine::Component {
 public:
  // While set, no touch is read.
  static inline engine::RunState<bool> isTouchBen;
  // Asks the dispatcher to let go of everything in its next frame.
  static inline engine::RunState<bool> isTouchClear;
  // In the world, and kept away from the screen's edges.
  static inline engine::RunState<engine::Vec2> curTouchPos{engine::Vec2(0)};

  // Bans touches for some seconds.
  static void TouchBen(float time);

  void TouchClear();
  void InputTouch();
  // Reads the mouse, which is finger 0, whatever the ban says.
  void InputTouchEditor();

  void Awake() override;
  void Update() override;

 protected:
  virtual void OnTouchBegin(engine::Touch touch);
  virtual void TouchBeginAction(engine::Touch touch);
  virtual void OnTouchDrag(engine::Touch touch);
  virtual void TouchDragAction(engine::Touch touch);
  virtual void OnTouchEnd(engine::Touch touch);
  virtual void TouchEndAction(engine::Touch touch);

 private:
  static inline const engine::RaycastHit hitDummy;

  void Dispatch(const engine::Touch& touch);
  void Follow(const engine::Touch& touch) const;
  [[nodiscard]] engine::Object* HeldBy(const engine::Touch& touch) const;
  void Tell(const engine::Touch& touch, void (ObBaseInteractive::*step)()) const;

  // By finger: what it began on.
  std::array<engine::RaycastHit, 20> hits;
  engine::RaycastHit hit;
  std::vector<engine::Handle<engine::Object>> touchObjs;
  engine::Vec2 screenBoundMin{};
  engine::Vec2 screenBoundMax{};
};

}  // namespace framework
