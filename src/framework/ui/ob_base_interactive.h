#pragma once

#include <string>

#include "engine/media/audio_clip.h"
#include "engine/scene/rigid_body.h"
#include "engine/ui/camera.h"
#include "engine/ui/motion.h"

namespace framework {

// Base of the things that an ObBaseFramework lets a finger tap and drag.
class ObBaseInteractive : public engine::Component {
 public:
  engine::AudioClipPtr tapSound;
  // How many seconds after a tap the next ones are ignored.
  float touchBenTime = 0;
  std::string animName = "tap";
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Collider> Col;
  engine::Handle<engine::RigidBody> rigd;

  [[nodiscard]] engine::Handle<engine::Animator> GetAnim() const { return anim; }
  [[nodiscard]] engine::Handle<engine::Collider> GetCol() const { return Col; }
  [[nodiscard]] engine::Handle<engine::RigidBody> GetRigd() const { return rigd; }

  virtual void TouchBegenEvent();
  virtual void TouchMovedEvent();
  virtual void TouchEndedEvent() {}
  virtual void DoParticle() {}
  virtual void DoSound() {}
  virtual void DoAnim();

  void InteractiveBen();

 protected:
  ObBaseInteractive() = default;

  bool canInteractive = true;

 private:
  engine::Routine Rest();
};

}  // namespace framework
