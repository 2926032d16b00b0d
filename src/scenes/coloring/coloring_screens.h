#pragma once

namespace scenes {

// The coloring screen, the mandala screen and the check screen.
void RegisterColoringScreens();

}  // namespace scenes
