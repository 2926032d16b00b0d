#include "app/app.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "coloring/older/older_names.h"
#include "content/storage/save_system.h"
#include "device/facts.h"
#include "device/reminders.h"
#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/app/app_settings.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/ob_application.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ob_firebase_manager.h"
#include "scenes/pieces/sounds.h"
#include "scenes/registry.h"
#include "screens/startup/title_video_scene_manager.h"

namespace app {

using namespace engine;

namespace {

// The intro leads to the older title, and whatever leads to the main screen to the older one, which has the
// older catalogue.
void TakeOlderRoad() {
  Scenes().Redirect(framework::ColoringParameters::TitleScene, coloring::older::titleScene);
  if (Scenes().Has(coloring::older::mainScene)) {
    Scenes().Redirect(framework::ColoringParameters::MainScene, coloring::older::mainScene);
  } else {
    LogError("[App] The older main screen \"{}\" is not part of this build", coloring::older::mainScene);
  }
}

}  // namespace

App::App(const Options& options) : engine_(options.engine) {
  // Read now, so that a bad value stops the start.
  framework::ObSettingAppInfomation::Instance();
  scenes::RegisterAll();
  // The saved works are still on disk, and a child would not find them without their lists.
  if (Preferences().WasSetAside()) content::SaveSystem::Instance().RelistStoredWorks();
  if (options.older) TakeOlderRoad();
  if (!Scenes().Has(options.firstScene)) {
    throw StartupError(fmt::format("--scene: there is no scene \"{}\"", options.firstScene));
  }
  Scenes().Persistent().Instantiate("ColoringSoundManager", scenes::BuildSoundFacade);
  if (!options.deepLink.empty()) device::SetLaunchLink(options.deepLink);
  device::StartReminders();
  // A server's event popup may invite the user to sign in or sign up.
  framework::ObKOVEventPopupAction::RegistAction();
  // The main screen shows the catalogue, so it is reached through the download.
  const bool atMain = options.firstScene == framework::ColoringParameters::MainScene;
  *screens::TitleVideoSceneManager::goesStraightToCatalogue = atMain;
  engine_.Launch(atMain ? framework::ColoringParameters::TitleScene : options.firstScene);
  framework::ObApplication::InitApplication();
  framework::ObFirebaseManager::InitRuntime();
}

int Main(int argc, const char* const* argv, const std::function<int(Options)>& run,
         const DataFolderReport& report) {
  constexpr int failed = 1;
  constexpr int couldNotStart = 2;
  std::optional<Options> options;
  try {
    options = ParseOptions(argc, argv);
    return options ? run(*options) : 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::fflush(stderr);
    const auto* folderError = dynamic_cast<const DataFolderError*>(&error);
    try {
      if (folderError && report && options) report(*folderError, *options);
    } catch (const std::exception&) {
      // The line above has said it already, and standard error holds no more than that line.
    }
    return dynamic_cast<const StartupError*>(&error) ? couldNotStart : failed;
  }
}

}  // namespace app
