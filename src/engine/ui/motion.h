#pragma once

#include "engine/ui/visual.h"

namespace engine {

// Small animations for the eye. They move neither the object nor the place where it is touched, and go on
// whatever the time scale.

class Spin : public Visual {
 public:
  float degreesPerSecond = -360;

  void Animate(Placement& placement) const override;
};

// Fades in and grows to full size each time the object appears.
class PopIn : public Visual {
 public:
  float seconds = 0.18f;
  float fromScale = 0.85f;

  void OnEnable() override;
  void Animate(Placement& placement) const override;

 private:
  double appearedAt_ = 0;
};

}  // namespace engine
