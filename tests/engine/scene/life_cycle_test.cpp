/*
 * Checks the order in which scenes, objects and components come to life and end, and what handles,
 * pools, run state and events do around that. A Diarist writes its owner's name and the step into
 * the fixture's diary, and Read takes the entries out, so that each expectation covers only what
 * happened since the last one. Most effects show only after Frames has run, because loads and
 * destruction wait for the frame.
 */
#include "engine/core/run_state.h"
#include "engine/scene/object_pool.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Keeps a reference to the diary and still writes to it while it is disabled and destroyed, so the
// diary must outlive the component.
struct Diarist : Component {
  explicit Diarist(Diary& into) : diary(into) {}
  void Note(const char* step) { diary.push_back(Owner().name + " " + step); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  Diary& diary;
};

struct Plain : Component {};

class LifeCycle : public support::EngineTest {
 protected:
  Diary Read() { return std::exchange(diary, {}); }
  Diary diary;
};

TEST_F(LifeCycle, SceneWakesStartsAndEndsInTreeOrder) {
  Scenes().Register("empty", [](Object&) {});
  Scenes().Register("scene", [this](Object& scene) {
    Object& a = scene.AddChild("a");
    // b gets its component before a does, yet a wakes first: the order is that of the tree, not
    // that of adding. The hidden child must not appear in the diary at all.
    scene.AddChild("b").Add<Diarist>(diary);
    a.Add<Diarist>(diary);
    Object& hidden = a.AddChild("hidden");
    hidden.Add<Diarist>(diary);
    hidden.SetActive(false);
  });
  Scenes().Load("scene");
  Frames();
  EXPECT_THAT(Read(), ElementsAre("a awake", "b awake", "a enable", "b enable"));

  // The old scene still gets its start and update in the frame that follows this call, and is
  // taken down only after them.
  Scenes().Load("empty");
  Frames();
  EXPECT_THAT(Read(), ElementsAre("a start", "b start", "a update", "b update", "a disable", "b disable",
                                  "a destroy", "b destroy"));
}

TEST_F(LifeCycle, InactiveObjectWakesOnceWhenFirstActivated) {
  Object& object = Spawn(
      [this](Object& o) {
        o.SetActive(false);
        o.Add<Diarist>(diary);
      },
      "o");
  Frames();
  EXPECT_THAT(Read(), IsEmpty());

  for (const bool active : {true, false, true}) object.SetActive(active);
  Frames();
  EXPECT_THAT(Read(), ElementsAre("o awake", "o enable", "o disable", "o enable", "o start", "o update"));
}

// Destroy leaves the object in place until the frame ends, so the handle is still good right after
// it. The new component may then take over the freed slot, and the old handle must not point to
// it.
TEST_F(LifeCycle, HandleEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
  const Handle<Plain> handle = Scenes().Current().AddChild("doomed").Add<Plain>();
  handle->Owner().Destroy();
  EXPECT_TRUE(handle);

  Frames();
  Scenes().Current().AddChild("next").Add<Plain>();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Destroy(), std::logic_error);
}

TEST_F(LifeCycle, BackgroundLoadWaitsToBeAllowedAndSparesPersistentObjects) {
  Scenes().Register("next", [](Object&) {});
  const Handle<Object> passing = Scenes().Current().AddChild("passing");
  const Handle<Object> kept = Scenes().Current().AddChild("kept");
  kept->KeepAcrossScenes();

  const auto load = Scenes().LoadAsync("next");
  // Holds the finished load back: five frames later the old scene and its objects are still there.
  load->allowActivation = false;
  Frames(5);
  EXPECT_EQ(load->progress, SceneLoad::ready);
  EXPECT_TRUE(passing);

  load->allowActivation = true;
  Frames();
  EXPECT_EQ(Scenes().CurrentName(), "next");
  EXPECT_FALSE(passing);
  EXPECT_EQ(Scenes().Find("kept"), kept.Get());
  EXPECT_THROW(Scenes().Load("nowhere"), std::invalid_argument);
}

TEST_F(LifeCycle, PoolReusesItemsAndRefusesOneReleasedTwice) {
  ObjectPool<Plain> pool([]() -> Plain& { return Scenes().Current().AddChild("item").Add<Plain>(); }, 1, 1);
  Plain& first = pool.Get();
  const Handle<Plain> surplus = pool.Get();
  pool.Release(first);
  // The pool already holds first, so surplus is not kept: its object is gone after the next frame,
  // while first is handed out again.
  pool.Release(*surplus);
  EXPECT_THROW(pool.Release(first), std::logic_error);

  Frames();
  EXPECT_FALSE(surplus);
  EXPECT_EQ(&pool.Get(), &first);
  EXPECT_TRUE(first.IsRunning());
}

TEST_F(LifeCycle, RunStateStartsAfreshAfterARelaunch) {
  // Being static, the object itself lives through the relaunch; only its value goes back from 8 to
  // 7.
  static RunState<int> count{7};
  ++*count;
  EXPECT_EQ(*count, 8);
  Relaunch();
  EXPECT_EQ(*count, 7);
}

using Events = LifeCycle;

// While the event is being raised, the first handler cancels the second, adds a late one, destroys
// the event and throws. The third must still be called, the late one must not, and the exception
// ends up with the fixture, where TakeEscapes fetches it.
TEST_F(Events, HandlersMaySubscribeUnsubscribeThrowAndDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  Subscription second, late;
  const Subscription first = event->Subscribe([&] {
    second.Cancel();
    late = event->Subscribe([&] { diary.emplace_back("late"); });
    event.reset();
    throw std::runtime_error("oops");
  });
  second = event->Subscribe([&] { diary.emplace_back("second"); });
  const Subscription third = event->Subscribe([&] { diary.emplace_back("third"); });

  event->Raise();
  EXPECT_THAT(diary, ElementsAre("third"));
  EXPECT_THAT(TakeEscapes(), ElementsAre("oops"));
}

TEST_F(Events, HandlerThatDestroysItsOwnObjectEndsWithIt) {
  Event<> event;
  Plain& owner = Scenes().Current().AddChild("owner").Add<Plain>();
  // The subscription is tied to owner. Within the handler owner can still be read after Destroy,
  // since it goes only at the end of the frame; the second Raise then finds no handler.
  event.Subscribe(owner, [&] {
    owner.Owner().Destroy();
    diary.push_back(owner.Owner().name);
  });
  event.Raise();
  Frames();
  event.Raise();
  EXPECT_THAT(diary, ElementsAre("owner"));
}

}  // namespace
}  // namespace engine
