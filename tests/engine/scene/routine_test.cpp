/*
 * Runs coroutines over counted frames and checks when each wait ends, what becomes of a routine
 * whose host goes, and where its exceptions end up. Routines are started on a Host component or
 * run to their end by Complete, and they report through the fixture's frames or through pointers
 * that the test passes in. A last test, apart from these, covers parsing and formatting of dates.
 */
#include "engine/core/workers.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Host : Component {};

class Routines : public support::EngineTest {
 protected:
  static Host& NewHost() { return Scenes().Current().AddChild("host").Add<Host>(); }

  // Notes the frame number at the start and after each wait, so the list tells in which frame each
  // wait ended.
  Routine NoteFrames() {
    frames.push_back(Time().FrameCount());
    co_await NextFrame();
    frames.push_back(Time().FrameCount());
    co_await EndOfFrame();
    frames.push_back(Time().FrameCount());
    co_await EndOfFrame();
    frames.push_back(Time().FrameCount());
    co_await Seconds(0.49f);
    frames.push_back(Time().FrameCount());
    co_await Until([] { return Time().FrameCount() >= 40; });
    frames.push_back(Time().FrameCount());
  }

  std::vector<long> frames;
};

// The token is taken by value and so lives in the coroutine's own frame: its use count falls only
// when that frame is destroyed.
Routine Hold(std::shared_ptr<int> token) {
  for (;; ++*token) co_await NextFrame();
}

// Adds an outer coroutine with a token of its own, so a count of 1 in the test means that both
// levels were unwound.
Routine HoldInside(std::shared_ptr<int> token) { co_await Hold(token); }

// The number is computed on a worker. Waiting with Ready keeps the frames going meanwhile, and get
// has no need to block afterwards. The exception is thrown after that wait, so it must travel
// through the awaiting Store.
Task<int> AnswerOrThrow(bool throws) {
  auto answer = Workers().Run([] { return 42; });
  co_await Ready(answer);
  if (throws) throw std::runtime_error("oops");
  co_return answer.get();
}

Routine Store(int* into, bool throws) { *into = co_await AnswerOrThrow(throws); }

// With framesFirst 0 the owner is hidden before the routine's first wait, with 1 after it has been
// resumed from one. Either way the code runs on to its next co_await and no further.
Routine HideOwner(Host* host, int framesFirst, bool* wentOn) {
  for (int i = 0; i < framesFirst; ++i) co_await NextFrame();
  host->Owner().SetActive(false);
  co_await NextFrame();
  *wentOn = true;
}

TEST_F(Routines, EachWaitEndsInItsFrame) {
  Complete(NoteFrames());
  // The first EndOfFrame ends in the frame it began in, 1; the second is asked for when that frame
  // is already ending, so it lasts until the end of 2. The 0.49 s then take 30 frames of a
  // sixtieth of a second, as 29 give only 0.483 s.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 32, 40));
}

TEST_F(Routines, TimeScaleZeroHoldsOnlyTimedWaits) {
  Time().timeScale = 0;
  NewHost().StartRoutine(NoteFrames());
  Wait(2);
  // The waits for frames go on as before, but the one for 0.49 s never ends, so the numbers 32 and
  // 40 are missing.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2));
}

TEST_F(Routines, WaitingRoutineIsUnwoundWhenItsOwnerGoes) {
  const std::function<void(Host&)> endings[] = {
      [](Host& host) { host.Owner().SetActive(false); },
      [](Host& host) { host.Owner().Destroy(); },
      [](Host& host) { host.Destroy(); },
  };
  for (const auto& end : endings) {
    const auto token = std::make_shared<int>();
    Host& host = NewHost();
    const RoutineHandle routine = host.StartRoutine(HoldInside(token));
    Frames(2);
    end(host);
    Frames();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(token.use_count(), 1);
  }
}

TEST_F(Routines, RoutineThatHidesItsOwnObjectEndsAtItsNextWait) {
  bool wentOn = false;
  for (const int framesFirst : {0, 1}) {
    Host& host = NewHost();
    host.StartRoutine(HideOwner(&host, framesFirst, &wentOn));
  }
  Frames(5);
  EXPECT_FALSE(wentOn);
}

TEST_F(Routines, ExceptionEndsOnlyItsOwnRoutine) {
  int failed = 0;
  int answered = 0;
  Host& host = NewHost();
  host.StartRoutine(Store(&failed, true));
  host.StartRoutine(Store(&answered, false));
  Frames(2);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(answered, 42);
  EXPECT_THAT(TakeEscapes(), ElementsAre("oops"));
}

TEST(Calendar, ParsesOnlyRealDatesInTheExactForm) {
  const char* pattern = "%Y%m%d%H%M%S";
  EXPECT_EQ(FormatTime(ParseTime("20240229093000", pattern).value(), "%d.%m.%y %H:%M"), "29.02.24 09:30");
  for (const char* text : {"10000101000000", "20231231235959", "99991231235959"}) {
    EXPECT_EQ(FormatTime(ParseTime(text, pattern).value(), pattern), text);
  }
  // Among these are 29 February in a common year, 31 April, hour 24, second 60 and a zero month
  // and day. The plus sign and the leading space come in texts of the right 14 characters, so
  // checking the length would not be enough.
  for (const char* text : {"", "20230229093000", "2024022909300", "20240229093000x", "20241329093000",
                           "20240431120000", "20240101240000", "20240101006000", "20240101000060",
                           "2024010100000+", " 2024010100000", "20240001000000", "20240100000000"}) {
    EXPECT_FALSE(ParseTime(text, pattern)) << text;
  }
}

}  // namespace
}  // namespace engine
