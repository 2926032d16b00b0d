#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "support/temp_folder.h"

namespace support {

// A simulated engine on a fresh data folder, with nothing of the app in it. An exception that escapes a
// callback fails the test unless the test takes it with TakeEscapes().
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  void SetUp() override { Relaunch(); }
  void TearDown() override;

  // Quits and starts again on the same data folder, with `config` as it is now.
  void Relaunch();
  void Quit() { engine_.reset(); }

  // Runs driver commands, one to a line, and returns what they print. A failing one throws.
  std::string Do(std::string_view commands);
  // The visible object whose path ends so, as the driver finds it. Throws if there is none.
  static engine::Object& Visible(std::string_view pathEnd);
  static bool IsVisible(std::string_view pathEnd);
  // Whether the rectangles of two visible objects share some area.
  static bool Overlap(std::string_view one, std::string_view other);
  // How many active objects below the visible one named `under` have names that begin so.
  static int CountVisible(std::string_view prefix, std::string_view under);

  // Builds a top-level object in the current scene and wakes it.
  static engine::Object& Spawn(const engine::Builder& build, std::string name = "object");

  void Frames(int count = 1);
  void Wait(float seconds);
  // False if the condition does not come to hold within some seconds of real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
  // Runs the routine to its end; fails the test if that takes too long.
  void Complete(engine::Routine routine);
  // The same for a task with a result.
  template <class T>
  T Await(engine::Task<T> task) {
    const auto result = std::make_shared<std::optional<T>>();
    Complete(Keep(std::move(task), result));
    return std::move(*result).value();
  }

  [[nodiscard]] std::string LogText() const;

  TempFolder folder;
  engine::EngineConfig config;

 private:
  template <class T>
  static engine::Routine Keep(engine::Task<T> task, std::shared_ptr<std::optional<T>> result) {
    result->emplace(co_await task);
  }

  virtual std::shared_ptr<engine::Engine> Start();

  std::shared_ptr<engine::Engine> engine_;
};

// The whole app in place of the bare engine. It starts when the test calls Relaunch().
class Journey : public EngineTest {
 protected:
  void SetUp() override {}

  // All but its engine part, which is `config`.
  app::Options options;

  // Ticks the three boxes of the terms of a first launch and confirms them.
  void AgreeToTheTerms();
  // Offline, on a main screen of either generation: the no-internet panel covers the home and the library
  // and nothing else, so the tabs, the top windows and the panels that work offline stay within reach. Ends
  // on the library.
  void ExpectTheOfflinePanelOverOnlyWhatNeedsTheNetwork();

 private:
  std::shared_ptr<engine::Engine> Start() override;
};

}  // namespace support
