#pragma once

#include "engine/scene/component.h"

namespace screens {

// The transit scene: lets go of what the last scene left, and goes on to the main scene.
class EmptySceneManager : public engine::Component {
 public:
  static constexpr float pause = 0.5f;

  void Start() override;
  engine::Routine MoveMainScene();
};

}  // namespace screens
