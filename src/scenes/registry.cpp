#include "scenes/registry.h"

namespace scenes {

void RegisterAll() {}

}  // namespace scenes
