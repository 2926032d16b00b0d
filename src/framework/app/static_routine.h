#pragma once

#include "engine/scene/component.h"

namespace framework {

// A passing runner for the routines of code that has no component. It goes when the last of them has
// finished, or with its scene.
class StaticRoutine : public engine::Component {
 public:
  // Found or made.
  static StaticRoutine& instance();
  static void DoRoutine(engine::Routine routine);

  engine::Routine Perform(engine::Routine routine);
  void Die();

  void Awake() override;
  void OnApplicationQuit() override { mInstance = nullptr; }

 private:
  static inline engine::Handle<StaticRoutine> mInstance;

  int unfinished_ = 0;
};

}  // namespace framework
