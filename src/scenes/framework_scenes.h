#pragma once

namespace scenes {

// The transit scene "EmptyScene", and "FrameworkScene", which shows the framework's pieces that no screen of
// the app places, in the window canvases that its WindowManager loads.
void RegisterFrameworkScenes();

}  // namespace scenes
