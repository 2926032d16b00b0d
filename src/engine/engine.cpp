#include "engine/engine.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/workers.h"
#include "engine/media/audio_output.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/locale.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"
#include "engine/storage/translations.h"
#include "engine/web/web.h"

namespace engine {
namespace {

Engine::Services* running = nullptr;

Engine::Services& Running() {
  if (!running) throw std::logic_error("No engine is running");
  return *running;
}

}  // namespace

// Each member may use those above it.
struct Engine::Services {
  explicit Services(const EngineConfig& config)
      : simulated(config.simulated),
        settings(config.assetFolder / "settings.json", config.settings),
        dataFolderLock(config.dataFolder),
        log(config.dataFolder),
        locale(LocaleFacts::Parse(config.locale)),
        translations(config.assetFolder / "translations", locale.languageCode),
        preferences(config.dataFolder),
        resources(config.assetFolder / "resources"),
        audio(!config.simulated),
        process(config.dataFolder, config.assetFolder),
        clock(config.calendar),
        screen(config.screenSize),
        scenes(config.screenSize) {}

  bool simulated;
  SettingTable settings;
  DataFolderLock dataFolderLock;
  LogFile log;
  LocaleFacts locale;
  TranslationTable translations;
  PreferenceStore preferences;
  ResourceBundle resources;
  AudioOutput audio;
  Process process;
  Clock clock;
  ScreenState screen;
  WorkerPool workers;
  WebClient web;
  Scheduler scheduler;
  SceneManager scenes;
};

Engine::Engine(const EngineConfig& config) {
  if (running) throw std::logic_error("An engine is already running");
  services_ = std::make_unique<Services>(config);
  running = services_.get();
}

Engine::~Engine() {
  Process::AnnounceQuit();
  services_->scenes.Shutdown();
  services_->workers.WaitUntilIdle();
  ResetRunStates();
  services_.reset();
  running = nullptr;
}

void Engine::Launch(std::string_view scene) {
  services_->scenes.Load(scene);
  services_->scenes.EndFrame();
}

void Engine::Frame(float seconds) {
  Services& s = *services_;
  if (s.simulated) {
    s.workers.WaitUntilIdle();
    s.web.WaitForTransfers(seconds);
  }
  const int fixedSteps = s.clock.Advance(seconds);
  s.process.DeliverPosts();
  s.scheduler.RunStarts();
  for (int step = 0; step < fixedSteps; ++step) s.scheduler.RunFixedUpdates();
  s.scheduler.RunUpdates();
  s.scheduler.RunRoutines();
  s.scheduler.RunEndOfFrameRoutines();
  s.scenes.EndFrame();
  s.preferences.EndFrame();
}

const SettingTable& Settings() { return Running().settings; }
const LocaleFacts& Locale() { return Running().locale; }
const TranslationTable& Translations() { return Running().translations; }
PreferenceStore& Preferences() { return Running().preferences; }
ResourceBundle& Resources() { return Running().resources; }
AudioOutput& Audio() { return Running().audio; }
Process& Application() { return Running().process; }
Clock& Time() { return Running().clock; }
ScreenState& Screen() { return Running().screen; }
WorkerPool& Workers() { return Running().workers; }
WebClient& Web() { return Running().web; }
Scheduler& Schedule() { return Running().scheduler; }
SceneManager& Scenes() { return Running().scenes; }

}  // namespace engine
