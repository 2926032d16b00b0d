#pragma once

namespace scenes {

// The coloring screen, the mandala screen and the check screen.
void RegisterColoringScreens();
// The older page and mandala screens and the mandala's check screen.
void RegisterOlderColoringScreens();

}  // namespace scenes
