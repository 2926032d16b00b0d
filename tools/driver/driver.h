#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "driver/hand.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace driver {

class Arguments;

// Plays a simulated engine by the commands of docs/driver.md. `touch` and `lift` run no frame, so that input
// can be timed to the frame; a `wait` runs them.
class Driver {
 public:
  Driver(engine::Engine& engine, std::ostream& out);

  // Runs one command a line. Throws, naming the line, at the first that fails or lets an exception escape in
  // the app.
  void Play(std::istream& script);

  // Runs frames until the condition holds. Throws after 30 s of real time, saying what it waited for.
  void RunUntil(const std::function<bool()>& condition, std::string_view what);

 private:
  void Execute(std::string_view line);
  void Frame();
  void Dispatch(std::string_view command, Arguments& arguments);
  void Wait(float seconds);
  void Until(Arguments& arguments);
  void Tap(Arguments& arguments);
  engine::Vec2 Reach(const std::string& pathEnd);
  engine::Rect Board();
  void Stroke(Arguments& arguments);
  // A finger that stays down across commands, for input timed to the frame.
  void PutFinger(Arguments& arguments);
  // Scrolls the object into view without running a frame; fails if a touch cannot reach it at once.
  engine::Vec2 ReachNow(const std::string& pathEnd);
  void DescribeBoard();
  void RunMonkey(Arguments& arguments);

  engine::Engine& engine_;
  std::ostream& out_;
  Hand hand_;
  bool ignoresQuit_ = false;
};

}  // namespace driver
