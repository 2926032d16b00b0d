#include "scenes/registry.h"

#include "scenes/demo/painting_demos.h"
#include "scenes/simple_popup.h"

namespace scenes {

void RegisterAll() {
  RegisterPaintingDemos();
  RegisterSimplePopup();
}

}  // namespace scenes
