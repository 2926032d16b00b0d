/*
 * Owns every service of the running app and drives them frame by frame. An Engine builds Services,
 * whose members depend on their order, and publishes it through one global pointer that the free
 * functions at the end read. Launch loads the first scene; then either Run calls Frame in a loop
 * at the target rate, or a simulated run is stepped by calling Frame itself. Frame fixes the order
 * in which input, updates, layout and drawing happen. Only one engine can exist at a time, but
 * another may follow once it is gone.
 */
#include "engine/engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/run_state.h"
#include "engine/core/workers.h"
#include "engine/input/input.h"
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
#include "engine/ui/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"
#include "engine/web/web.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// Enough for a small child's tap to stay a tap.
constexpr float dragThresholdInches = 0.07f;

// Borrowed from the Engine that owns the services; null when none runs.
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
        process(config.dataFolder, config.assetFolder, config.simulated),
        clock(config.calendar),
        screen(config.screenSize),
        pointers(screen.Dpi() * dragThresholdInches),
        scenes(config.screenSize),
        cameraReset(scenes.unloaded.Subscribe([this] { camera = {}; })) {}

  // A simulated run gets its window only when somebody wants a picture.
  Window& OpenWindow() {
    if (!window) window.emplace(simulated ? Window::Kind::Offscreen : Window::Kind::OnDesktop, screen.Size());
    return *window;
  }

  bool simulated;
  SettingTable settings;
  // Made before the log and the preferences, which use the same folder, and destroyed after them.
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
  InputState input;
  PointerDispatcher pointers;
  Camera camera;
  Scheduler scheduler;
  SceneManager scenes;
  // Destroyed before the scenes it listens to and the camera its callback resets.
  Subscription cameraReset;
  std::optional<Window> window;
};

Engine::Engine(const EngineConfig& config) {
  if (running) throw std::logic_error("An engine is already running");
  // Comes before the services, so that it already holds for the blocks they allocate.
  ReturnLargeBlocksWhenFreed();
  services_ = std::make_unique<Services>(config);
  // Set only once all services are built, so their constructors cannot use the free functions
  // below, which would throw.
  running = services_.get();
}

Engine::~Engine() {
  // The order matters. The announcement goes out while scenes and services still exist. Jobs end
  // before the run states they might use are reset, and those go while the services can still be
  // reached from their destructors.
  Process::AnnounceQuit();
  services_->scenes.Shutdown();
  services_->workers.WaitUntilIdle();
  ResetRunStates();
  services_.reset();
  // Cleared last, so that the pointer is not yet null while the services are being destroyed.
  running = nullptr;
}

void Engine::Launch(std::string_view scene) {
  services_->scenes.Load(scene);
  services_->scenes.EndFrame();
}

void Engine::Frame(float seconds) {
  Services& s = *services_;
  if (s.simulated) {
    // Jobs handed in earlier are finished before a simulated frame goes on, so what it sees does
    // not depend on how fast the threads are.
    s.workers.WaitUntilIdle();
    s.web.WaitForTransfers(seconds);
  }
  const int fixedSteps = s.clock.Advance(seconds);
  if (!s.simulated) s.OpenWindow().ReadDevices();
  s.input.BeginFrame();
  // Posted callbacks run before any start or update of this frame, which therefore sees their
  // effects.
  s.process.DeliverPosts();
  s.scheduler.RunStarts();
  // Runs as often as the clock asks, which for 0 is not at all.
  for (int step = 0; step < fixedSteps; ++step) s.scheduler.RunFixedUpdates();
  s.pointers.Dispatch();
  s.scheduler.RunUpdates();
  s.scheduler.RunRoutines();
  // After updates and routines, so that the picture drawn next shows the positions they led to.
  Layout::ArrangeAll();
  // A simulated frame draws nothing; Engine::Draw and CaptureScreen make its picture on request.
  if (!s.simulated) s.OpenWindow().Draw();
  s.scheduler.RunEndOfFrameRoutines();
  s.scenes.EndFrame();
  s.preferences.EndFrame();
}

void Engine::Run(const std::string& title, const SpritePtr& icon) {
  constexpr IVec2 iconSize{128, 128};
  services_->OpenWindow().Decorate(title, icon ? icon->TextureFor(iconSize) : nullptr);

  using Steady = std::chrono::steady_clock;
  Steady::time_point began = Steady::now();
  Steady::time_point due = began;
  while (!Application().IsQuitting()) {
    // The new time is read before the old one is swapped out, so each frame gets the time since
    // the last one began. The first gets almost none.
    const Steady::time_point previous = std::exchange(began, Steady::now());
    Frame(std::chrono::duration<float>(began - previous).count());
    // A late frame is not made up for by hurrying the next ones.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen().targetFrameRate;
    // At 60 frames a second the period is about 16.7 ms. A frame done after 10 ms sleeps for 6.7.
    // One that takes 40 ms moves the due time to 40, so the next starts at once and is due at
    // 56.7, not at 33.3.
    due = std::max(due + period, Steady::now());
    std::this_thread::sleep_until(due);
  }
}

void Engine::Draw() {
  services_->OpenWindow().Draw();
  services_->OpenWindow().Finish();
}

Texture CaptureScreen() {
  // Objects may have changed since the last frame arranged them.
  Layout::ArrangeAll();
  return Running().OpenWindow().Capture();
}

// This and the functions below throw std::logic_error when no engine runs. The references they
// return die with the engine, so they must not be kept from one run to the next.
InputState& Input() { return Running().input; }
PointerDispatcher& Pointers() { return Running().pointers; }
Camera& MainCamera() { return Running().camera; }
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
