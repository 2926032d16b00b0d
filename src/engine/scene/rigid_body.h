#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

// Moves its object in the fixed steps. It passes through everything.
class RigidBody : public Component {
 public:
  // In the parent's units per second.
  Vec2 velocity{};
  // How quickly it slows down: after 1 / drag seconds about a third of the speed is left.
  float drag = 0;

  void FixedUpdate() override {
    velocity /= 1 + drag * Clock::fixedStep;
    Owner().transform.position += velocity * Clock::fixedStep;
  }
};

}  // namespace engine
