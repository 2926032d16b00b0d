#include "scenes/registry.h"

#include "scenes/demo/painting_demos.h"
#include "scenes/device/device_screens.h"
#include "scenes/framework_scenes.h"
#include "scenes/simple_popup.h"

namespace scenes {

void RegisterAll() {
  RegisterMessages();
  RegisterHouseAds();
  RegisterAccountScreens();
  RegisterPermissionNotice();
  RegisterPaintingDemos();
  RegisterSimplePopup();
  RegisterFrameworkScenes();
}

}  // namespace scenes
