/*
 * Checks how long objects live that are meant to outlast a scene or serve static callers: the
 * scene singleton, the object kept across loads and the runner of static routines. Load replaces
 * the scene and lets frames run, so that destruction and waking have happened before anything is
 * checked.
 */
#include "framework/app/do_not_destroy.h"
#include "framework/app/scene_singleton.h"
#include "framework/app/static_routine.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

class Lifetimes : public support::EngineTest {
 protected:
  void Load(const Builder& build) {
    Scenes().Register("scene", build);
    Scenes().Load("scene");
    Frames();
  }
};

struct Manager : SceneSingleton<Manager> {
  static constexpr auto fullName = "Test.Manager";

  void Awake() override { wokeAsInstance = &Instance() == this; }

  bool wokeAsInstance = false;
};

// The counter is reached through a pointer, so it has to outlive the routine.
Routine CountAfter(float seconds, int* count) {
  co_await Seconds(seconds);
  ++*count;
}

TEST_F(Lifetimes, ASingletonOutlivesScenesAndIsMadeAgainIfDestroyed) {
  // A handle turns false once its object is destroyed, which the test relies on below.
  const Handle<Manager> first = Manager::Instance();
  EXPECT_TRUE(first->wokeAsInstance);
  Load([](Object&) {});
  EXPECT_EQ(&Manager::Instance().Owner(), Scenes().Find("Test.Manager"));
  first->Owner().Destroy();
  Frames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(Manager::Instance().IsRunning());
}

TEST_F(Lifetimes, OnlyTheFirstKeptObjectSurvives) {
  const Builder build = [](Object& scene) { scene.AddChild("kept").Add<DoNotDestroy>(); };
  Load(build);
  const Handle<DoNotDestroy> first = DoNotDestroy::Instance;
  Load(build);
  // The second load builds another kept object, and that one has to give way to the first.
  EXPECT_THAT(Scenes().World().GetAllInChildren<DoNotDestroy>(), testing::ElementsAre(first.Get()));
}

TEST_F(Lifetimes, TheStaticRunnerStaysForItsLastRoutineButNotBeyondItsScene) {
  int finished = 0;
  StaticRoutine::instance().Die();
  StaticRoutine::DoRoutine(CountAfter(0.1f, &finished));
  // The runner must not leave when the shorter routine ends at 0.1 seconds, or this one would
  // never count.
  StaticRoutine::DoRoutine(CountAfter(0.5f, &finished));
  Wait(1);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Scenes().Current().ChildCount(), 0);

  StaticRoutine::DoRoutine(CountAfter(0.5f, &finished));
  Load([](Object&) {});
  Wait(1);
  // The scene was replaced before the half second was over, so the third routine never counted.
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace framework
