/*
 * Starts and stops the engine or the whole app for a test, and steps it frame by frame. Relaunch
 * gets its engine from Start, which Journey overrides to build the app around it; everything else
 * works on the running engine alone. Commands go through the driver, while waiting is done in
 * simulated frames, so a test must have launched before it calls Do, Frames or RunUntil.
 */
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "driver/driver.h"
#include "driver/sight.h"
#include "engine/core/log.h"

namespace support {

using namespace engine;
using namespace std::chrono_literals;

EngineTest::EngineTest() : config{.dataFolder = folder / "data", .simulated = true} {}

void EngineTest::TearDown() {
  // Quits first, so that whatever escapes during the shutdown is caught by the check as well.
  Quit();
  EXPECT_THAT(TakeEscapes(), testing::IsEmpty());
}

void EngineTest::Relaunch() {
  // Without this the assignment would build the new engine while the old one was still alive.
  Quit();
  engine_ = Start();
}

std::shared_ptr<Engine> EngineTest::Start() { return std::make_shared<Engine>(config); }

std::shared_ptr<Engine> Journey::Start() {
  // Copied at each start, so changes to config take effect with the next launch.
  options.engine = config;
  const auto whole = std::make_shared<app::App>(options);
  // The pointer shares ownership of the app but points at the engine inside it, so the app lives
  // as long as the engine is held.
  return {whole, &whole->Engine()};
}

void Journey::AgreeToTheTerms() {
  Do("until visible ok_btn\ntap privacy/check_btn\ntap terms/check_btn\ntap terms_app/check_btn\ntap ok_btn");
}

// Expects the app to be offline on its main screen already. The last step returns to a tab that
// needs the network, to show that the panel comes back after it was hidden.
void Journey::ExpectTheOfflinePanelOverOnlyWhatNeedsTheNetwork() {
  Do("tap homeToggleBtn\nwait 0.2");
  EXPECT_TRUE(IsVisible("noInternetPanel"));
  EXPECT_FALSE(Overlap("noInternetPanel", "tabbar"));
  EXPECT_FALSE(Overlap("noInternetPanel", "topPanels"));
  Do("tap galleryToggleBtn\nwait 0.2");
  EXPECT_FALSE(IsVisible("noInternetPanel"));
  EXPECT_TRUE(IsVisible("galleryIntroText"));
  for (const char* tab : {"interactiveToggleBtn", "mypageToggleBtn"}) {
    Do(fmt::format("tap {}\nwait 0.2", tab));
    EXPECT_FALSE(IsVisible("noInternetPanel")) << tab;
  }
  Do("tap colorToggleBtn\nwait 0.2");
  EXPECT_TRUE(IsVisible("noInternetPanel"));
}

std::string EngineTest::Do(std::string_view commands) {
  std::istringstream script{std::string(commands)};
  std::ostringstream printed;
  driver::Driver driver(*engine_, printed);
  driver.Play(script);
  return printed.str();
}

Object& EngineTest::Visible(std::string_view pathEnd) {
  const auto found = driver::FindVisible(pathEnd);
  if (found.empty()) throw std::runtime_error(std::string(pathEnd) + " is not visible");
  return *found.front();
}

bool EngineTest::IsVisible(std::string_view pathEnd) { return !driver::FindVisible(pathEnd).empty(); }

bool EngineTest::Overlap(std::string_view one, std::string_view other) {
  // Visible throws if either object is not on the screen, so false means that both are there and
  // apart.
  return !Visible(one).WorldRect().Intersection(Visible(other).WorldRect()).IsEmpty();
}

int EngineTest::CountVisible(std::string_view prefix, std::string_view under) {
  int count = 0;
  Visible(under).VisitActive([&](Object& object) { count += object.name.starts_with(prefix) ? 1 : 0; });
  return count;
}

Object& EngineTest::Spawn(const Builder& build, std::string name) {
  return Scenes().Current().Instantiate(std::move(name), build);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame();
}

// Rounds to the nearest frame, so less than half a frame runs none.
void EngineTest::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / Engine::frameTime))); }

// While a real request is on its way, frames would otherwise run the app's clock on by hours on a busy
// machine. After its first ten seconds, the clock runs at most fifty times as fast as the real one.
bool EngineTest::RunUntil(const std::function<bool()>& condition) {
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + 30s;
  constexpr std::chrono::duration<double> head = 10s;
  constexpr double pace = 50;
  std::chrono::duration<double> simulated{};
  // The condition is tested before the first frame and before the deadline, so one that already
  // holds costs no frame.
  while (!condition()) {
    const auto now = std::chrono::steady_clock::now();
    if (now > deadline) return false;
    // One real second after the start the clock may stand at 10 + 50 * 1 = 60 simulated seconds.
    // Beyond that each frame is put off by a millisecond but still runs, so the app keeps moving.
    if (simulated > head + pace * (now - start)) std::this_thread::sleep_for(1ms);
    Frames();
    simulated += std::chrono::duration<double>(Engine::frameTime);
  }
  return true;
}

void EngineTest::Complete(Routine routine) {
  struct Runner : Component {};
  // The routine needs a component to run on. A persistent object carries it, so a change of scene
  // does not end it.
  Object& runner = Scenes().Persistent().AddChild("runner");
  const RoutineHandle running = runner.Add<Runner>().StartRoutine(std::move(routine));
  EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
  runner.Destroy();
}

std::string EngineTest::LogText() const {
  std::ifstream file(config.dataFolder / LogFile::name);
  // Reads the file to its end; a log that cannot be opened gives an empty text.
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace support
