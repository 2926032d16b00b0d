#include "support/engine_fixture.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/app.h"
#include "driver/driver.h"
#include "driver/sight.h"
#include "engine/core/log.h"

namespace support {

using namespace engine;
using namespace std::chrono_literals;

EngineTest::EngineTest() : config{.dataFolder = folder / "data", .simulated = true} {}

void EngineTest::TearDown() {
  Quit();
  EXPECT_THAT(TakeEscapes(), testing::IsEmpty());
}

void EngineTest::Relaunch() {
  Quit();
  engine_ = Start();
}

std::shared_ptr<Engine> EngineTest::Start() { return std::make_shared<Engine>(config); }

std::shared_ptr<Engine> Journey::Start() {
  options.engine = config;
  const auto whole = std::make_shared<app::App>(options);
  return {whole, &whole->Engine()};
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

void EngineTest::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / Engine::frameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Frames();
  }
  return true;
}

void EngineTest::Complete(Routine routine) {
  struct Runner : Component {};
  Object& runner = Scenes().Persistent().AddChild("runner");
  const RoutineHandle running = runner.Add<Runner>().StartRoutine(std::move(routine));
  EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
  runner.Destroy();
}

std::string EngineTest::LogText() const {
  std::ifstream file(config.dataFolder / LogFile::name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace support
