#pragma once

namespace scenes {

// The intro with its terms popup, and the title scene.
void RegisterStartupScenes();

}  // namespace scenes
