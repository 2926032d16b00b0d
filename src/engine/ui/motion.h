#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/visual.h"

namespace engine {

// Small animations for the eye. They move neither the object nor the place where it is touched, and go on
// whatever the time scale.

class Spin : public Visual {
 public:
  float degreesPerSecond = -360;
  // Unless 0, it turns in steps of this size, so that a slow turn redraws the picture only now and then.
  float stepDegrees = 0;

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

// Plays one of its motions, once, each time that motion's trigger is set.
class Animator : public Visual {
 public:
  struct Motion {
    float seconds = 0;
    // The progress runs from 0 to 1.
    std::function<void(Placement&, float progress)> pose;
  };

  std::map<std::string, Motion> motions;

  // A trigger without a motion does nothing.
  void SetTrigger(const std::string& trigger);
  [[nodiscard]] bool IsPlaying() const;

  void Animate(Placement& placement) const override;

 private:
  Motion playing_;
  double beganAt_ = 0;
};

}  // namespace engine
