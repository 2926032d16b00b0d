#include "scenes/registry.h"

#include "scenes/coloring/coloring_screens.h"
#include "scenes/demo/painting_demos.h"
#include "scenes/device/device_screens.h"
#include "scenes/simple_popup.h"

namespace scenes {

void RegisterAll() {
  RegisterMessages();
  RegisterHouseAds();
  RegisterAccountScreens();
  RegisterAccountPopup();
  RegisterPermissionNotice();
  RegisterDialogTour();
  RegisterPaintingDemos();
  RegisterColoringScreens();
  RegisterSimplePopup();
}

}  // namespace scenes
