#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Visual;

// A piece of behaviour on an object. A scene builder sets its public fields before it wakes; the engine then
// calls the steps below, each guarded against exceptions. A constructor cannot reach the object yet.
class Component : public Tracked {
 public:
  virtual ~Component();

  [[nodiscard]] Object& Owner() const { return *owner_; }

  [[nodiscard]] bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and told so.
  [[nodiscard]] bool IsRunning() const { return running_; }
  // What the canvases draw, found without a cast on each walk of every frame.
  [[nodiscard]] virtual Visual* AsVisual() { return nullptr; }

  // Runs the routine up to its first wait. It stops when the object is deactivated or the component
  // destroyed, and is dropped unstarted if the object is inactive now.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Removes this component from its object at the end of the frame.
  void Destroy();

  // Once, when the object is first active. All components that become active together wake before any of
  // them is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  // Only for a component that woke. Everything destroyed along with it is still there.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class Scheduler;

  void WakeIfActive();
  void FollowActivity();
  void Finish();

  Object* owner_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool hasUpdates_ = false;
  bool enlisted_ = false;
};

}  // namespace engine
