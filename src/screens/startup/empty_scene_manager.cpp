/*
 * Frees unused resources at the start, then waits half a second in a routine before it asks for
 * the main scene's asynchronous load.
 */
#include "screens/startup/empty_scene_manager.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "framework/app/coloring_parameters.h"

namespace screens {

using namespace engine;

void EmptySceneManager::Start() {
  Resources().UnloadUnused();
  StartRoutine(MoveMainScene());
}

Routine EmptySceneManager::MoveMainScene() {
  co_await Seconds(pause);
  Scenes().LoadAsync(framework::ColoringParameters::MainScene);
}

}  // namespace screens
