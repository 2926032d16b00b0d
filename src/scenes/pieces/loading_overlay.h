#pragma once

#include "framework/ui/loading_screen_manager.h"

namespace scenes {

// A canvas of its own whose child "loading" veils the scene behind a spinner and keeps touches from it.
framework::LoadingScreenManager& LoadingOverlay(engine::Object& scene);

}  // namespace scenes
