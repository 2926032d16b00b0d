#include "framework/app/static_routine.h"

#include "engine/scene/scene_manager.h"

namespace framework {

using namespace engine;

StaticRoutine& StaticRoutine::instance() {
  if (!mInstance) mInstance = Scenes().FindComponent<StaticRoutine>();
  if (!mInstance) mInstance = Scenes().Current().AddChild("StaticRoutine").Add<StaticRoutine>();
  return *mInstance;
}

void StaticRoutine::DoRoutine(Routine routine) {
  StaticRoutine& runner = instance();
  runner.StartRoutine(runner.Perform(std::move(routine)));
}

Routine StaticRoutine::Perform(Routine routine) {
  ++unfinished_;
  const RoutineHandle running = StartRoutine(std::move(routine));
  co_await Finished(running);
  if (--unfinished_ == 0) Die();
}

void StaticRoutine::Die() {
  mInstance = nullptr;
  // It lingers to the end of the frame, and must not be found and given more work meanwhile.
  Owner().SetActive(false);
  Owner().Destroy();
}

void StaticRoutine::Awake() {
  if (!mInstance) mInstance = this;
}

}  // namespace framework
