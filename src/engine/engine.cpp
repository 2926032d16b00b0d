#include "engine/engine.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/workers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/screen.h"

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
        log(config.dataFolder),
        process(config.dataFolder, config.assetFolder),
        clock(config.calendar),
        screen(config.screenSize),
        scenes(config.screenSize) {}

  bool simulated;
  LogFile log;
  Process process;
  Clock clock;
  ScreenState screen;
  WorkerPool workers;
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
  if (s.simulated) s.workers.WaitUntilIdle();
  const int fixedSteps = s.clock.Advance(seconds);
  s.process.DeliverPosts();
  s.scheduler.RunStarts();
  for (int step = 0; step < fixedSteps; ++step) s.scheduler.RunFixedUpdates();
  s.scheduler.RunUpdates();
  s.scheduler.RunRoutines();
  s.scheduler.RunEndOfFrameRoutines();
  s.scenes.EndFrame();
}

Process& Application() { return Running().process; }
Clock& Time() { return Running().clock; }
ScreenState& Screen() { return Running().screen; }
WorkerPool& Workers() { return Running().workers; }
Scheduler& Schedule() { return Running().scheduler; }
SceneManager& Scenes() { return Running().scenes; }

}  // namespace engine
