#include "support/engine_fixture.h"

#include <cmath>
#include <fstream>
#include <iterator>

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
  engine_.emplace(config);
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
