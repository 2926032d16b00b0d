#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/core/geometry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/clock.h"

namespace engine {

struct EngineConfig {
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder = InstalledAssetFolder();
  IVec2 screenSize{1080, 1920};
  // Language and country, such as "ko_KR".
  std::string locale = "en_US";
  // JSON text that is laid over the settings file among the assets.
  std::string settings;
  std::optional<SetCalendar> calendar;
  // The frames are stepped by a test or the driver: there is no window and no sound, and every frame first
  // waits for the worker threads, so that a run does not depend on how fast the machine is.
  bool simulated = false;
};

// One run of the app. It owns the services that Scenes(), Time(), Input() and their kin lead to, so only one
// engine exists at a time. Destroying it quits the app normally.
class Engine {
 public:
  static constexpr float frameTime = 1.0f / 60;

  // Throws StartupError for bad settings or an unusable data folder.
  explicit Engine(const EngineConfig& config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Builds and wakes the first scene. Start hooks belong between this and the first frame.
  void Launch(std::string_view scene);

  // Runs one frame that began this long after the one before.
  void Frame(float seconds = frameTime);
  // Opens the window and runs frames in real time until the app quits.
  void Run(const std::string& title, const SpritePtr& icon);
  // Simulated frames draw nothing by themselves. This draws the last one, and returns when it is drawn.
  void Draw();

  struct Services;

 private:
  std::unique_ptr<Services> services_;
};

}  // namespace engine
