#include "scenes/registry.h"

#include "scenes/demo/painting_demos.h"

namespace scenes {

void RegisterAll() { RegisterPaintingDemos(); }

}  // namespace scenes
