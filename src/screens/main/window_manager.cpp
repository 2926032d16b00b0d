/*
 * Places the top panel and then the body of a screen under rootObject, from templates chosen for
 * phone or tablet, and has the app's start event sent when the run's first instance wakes.
 */
#include "screens/main/window_manager.h"

#include <thread>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/app/ob_application.h"
#include "framework/app/ob_resource_loader.h"

namespace screens {

using namespace engine;

const std::array<const char*, 2>& WindowManager::CanvasesForScreen() {
  return framework::IsTablet() ? tabletCanvases : phoneCanvases;
}

void WindowManager::Awake() {
  if (!*isAppFirstStart) return;
  framework::ObApplication::Instance().SendAndroidAppFirstEvent();
  *isAppFirstStart = false;
}

void WindowManager::Start() {
  // Without a root the canvases would have no parent, so neither is loaded.
  if (!rootObject) return;
  const auto& [topPanel, body] = CanvasesForScreen();
  Place(topPanel);
  // The body follows the top panel after a short pause, which holds up the frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Place(body);
}

void WindowManager::Place(std::string_view path) {
  const auto canvas = framework::ObResourceLoader::Load<const Template>(path);
  // A template that does not load is passed over, and the other canvas can still be placed.
  if (!canvas) return;
  Object& placed = canvas->Instantiate(*rootObject);
  if (auto* surface = placed.Get<Canvas>()) surface->renderMode = RenderMode::Camera;
}

}  // namespace screens
