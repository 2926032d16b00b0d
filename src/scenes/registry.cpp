/*
 * Calls the registration functions of the scene groups one after the other, so that a single call
 * makes them all known.
 */
#include "scenes/registry.h"

#include "scenes/coloring/coloring_screens.h"
#include "scenes/demo/painting_demos.h"
#include "scenes/device/device_screens.h"
#include "scenes/framework_scenes.h"
#include "scenes/main/main_scene.h"
#include "scenes/main_older/older_main_scene.h"
#include "scenes/simple_popup.h"
#include "scenes/startup/startup_scenes.h"

namespace scenes {

// The groups are named by hand, so a new one needs its own call here.
void RegisterAll() {
  RegisterMessages();
  RegisterHouseAds();
  RegisterAccountScreens();
  RegisterAccountPopup();
  RegisterPermissionNotice();
  RegisterDialogTour();
  RegisterPaintingDemos();
  RegisterColoringScreens();
  RegisterOlderColoringScreens();
  RegisterSimplePopup();
  RegisterMainScene();
  RegisterOlderMainScene();
  RegisterStartupScenes();
  RegisterFrameworkScenes();
}

}  // namespace scenes
