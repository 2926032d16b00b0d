/*
 * Plays a text script against an engine, one command a line. Play numbers the lines and hands each
 * to Execute, which strips comments, lets Dispatch pick the action, and then checks for leftover
 * words and escaped exceptions. Gestures go through hand_, which calls back into Frame, so the
 * frames of waits and of gestures treat a quit alike. Commands that need something on the screen
 * wait in RunUntil, which runs frames until it is there or time is up. Errors are thrown with
 * Fail, and Play adds the number and text of the line.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "device/desktop.h"
#include "driver/monkey.h"
#include "driver/sight.h"
#include "engine/graphics/codecs.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/web/web.h"
#include "painting/board/cell_coloring_board.h"

namespace driver {

using namespace engine;

namespace {

constexpr std::chrono::seconds patience{30};
// How long a tap waits for something that is just fading or closing to get out of its way.
constexpr int coverFrames = 60;
// getline leaves the '\r' of a Windows line ending in place, so it counts as a blank here.
constexpr std::string_view blanks = " \t\r";

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// For text of blanks only, min turns the npos of the first search into the full length, and the
// npos + 1 of the second wraps to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// A comment begins at a '#' that starts a word.
std::string_view WithoutComment(std::string_view line) {
  // In "tap a#b # c" the first '#' follows a letter and is kept, and the second follows a blank,
  // so "tap a#b " is left.
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || blanks.find(line[at - 1]) != std::string_view::npos) return line.substr(0, at);
  }
  return line;
}

void FailOnEscapes() {
  if (const auto escapes = TakeEscapes(); !escapes.empty()) Fail("an exception escaped: {}", escapes.front());
}

// Pictures are told apart by a digest of their pixels.
std::string Digest(const TexturePtr& texture) {
  if (!texture) return "-";
  const auto pixels = texture->Pixels();
  const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
  return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

}  // namespace

// The words of a command, taken from the left.
class Arguments {
 public:
  // rest_ stays trimmed at both ends, so its first character begins a word, and an empty rest_
  // means that no word is left. It is a view of the caller's text, which must outlive it.
  explicit Arguments(std::string_view text) : rest_(Trimmed(text)) {}

  [[nodiscard]] bool IsEmpty() const { return rest_.empty(); }
  // Looks at one character only, so a name that begins with a digit or '-' is taken for a number.
  [[nodiscard]] bool IsNumberNext() const {
    return !IsEmpty() && (std::isdigit(rest_[0]) || rest_[0] == '-');
  }

  std::string_view Word() {
    if (IsEmpty()) Fail("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
    rest_ = Trimmed(rest_.substr(word.size()));
    return word;
  }

  // Takes the blanks inside the text too, so a name may hold several words, but no further
  // argument can follow it.
  std::string Rest() {
    if (IsEmpty()) Fail("an argument is missing");
    return std::string(std::exchange(rest_, {}));
  }

  template <class T = float>
  T Number() {
    const std::string_view word = Word();
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "12px" fails. from_chars accepts "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc() || end != word.end() || !std::isfinite(value))
      Fail("\"{}\" is not a number", word);
    return value;
  }

  // Braces are evaluated from left to right, so x is read first.
  Vec2 Pair() { return {Number(), Number()}; }

  // Commands count pixels from the top; the engine does so from the bottom.
  Vec2 ScreenPoint() {
    const Vec2 point = Pair();
    return {point.x, static_cast<float>(Screen().Height()) - point.y};
  }

 private:
  std::string_view rest_;
};

Driver::Driver(Engine& engine, std::ostream& out) : engine_(engine), out_(out), hand_([this] { Frame(); }) {}

void Driver::Play(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so the number matches the script.
    ++number;
    try {
      Execute(line);
    } catch (const std::exception& error) {
      Fail("line {}: {}: {}", number, Trimmed(line), error.what());
    }
  }
}

void Driver::Execute(std::string_view line) {
  Arguments arguments(WithoutComment(line));
  if (arguments.IsEmpty()) return;
  if (Application().IsQuitting()) Fail("the app has quit");
  Dispatch(arguments.Word(), arguments);
  // The command has already run when this fails.
  if (!arguments.IsEmpty()) Fail("too many arguments");
  for (const std::string& request : device::Desktop().TakeRequests()) out_ << request << '\n';
  FailOnEscapes();
  out_.flush();
}

void Driver::Dispatch(std::string_view command, Arguments& arguments) {
  if (command == "wait") return Wait(arguments.Number());
  if (command == "until") return Until(arguments);
  if (command == "tap") return Tap(arguments);
  if (command == "drag") return hand_.Drag(std::array{arguments.ScreenPoint(), arguments.ScreenPoint()});
  if (command == "dot") return hand_.Tap(Board().At(arguments.Pair()));
  if (command == "stroke") return Stroke(arguments);
  if (command == "back") return hand_.PressBack();
  if (command == "offline" || command == "online") return Web().SetOffline(command == "offline");
  if (command == "monkey") return RunMonkey(arguments);
  if (command == "touch") return PutFinger(arguments);
  if (command == "lift") return Input().Release(arguments.Number<int>());
  if (command == "board") return DescribeBoard();
  if (command == "pinch") {
    const Vec2 distances = arguments.Pair();
    hand_.Pinch(Board().Centre(), distances.x, distances.y);
  } else if (command == "type") {
    Input().Type(arguments.Rest());
    Frame();
  } else if (command == "shot") {
    WriteCacheFile(std::filesystem::absolute(arguments.Rest()), EncodePng(CaptureScreen()));
  } else if (command == "background") {
    const Rgba plain = MainCamera().backgroundColor.ToPixel();
    out_ << fmt::format("background {} {} {}\n", plain.r, plain.g, plain.b);
  } else if (command == "scene") {
    out_ << Scenes().CurrentName() << '\n';
  } else if (command == "tree") {
    out_ << DescribeTree();
  } else {
    Fail("there is no such command");
  }
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    // Frame does nothing once the app is quitting, so without this test the loop would spin until
    // the deadline.
    if (Application().IsQuitting()) Fail("the app quit while waiting for {}", what);
    if (std::chrono::steady_clock::now() > deadline) {
      Fail("gave up waiting for {} in {}", what, Scenes().CurrentName());
    }
    Frame();
    FailOnEscapes();
  }
}

void Driver::Frame() {
  // Comes before the test below, so that a quit requested during a monkey run does not stop the
  // frames.
  if (ignoresQuit_) Application().CancelQuit();
  if (!Application().IsQuitting()) engine_.Frame();
}

void Driver::Wait(float seconds) {
  if (seconds < 0) Fail("time does not run backwards");
  // Rounds to whole frames: at a frame time of 0.02 s, 0.5 s would run 25 frames, and less than
  // 0.01 s none.
  for (long left = std::lround(seconds / Engine::frameTime); left > 0; --left) Frame();
}

void Driver::Until(Arguments& arguments) {
  const std::string_view state = arguments.Word();
  const std::string name = arguments.Rest();
  if (state == "scene") {
    RunUntil([&] { return Scenes().CurrentName() == name; }, name);
    Frame();  // Its components start.
  } else if (state == "visible" || state == "hidden") {
    RunUntil([&] { return FindVisible(name).empty() == (state == "hidden"); },
             name + " to be " + std::string(state));
  } else {
    Fail("expected scene, visible or hidden");
  }
}

void Driver::Tap(Arguments& arguments) {
  hand_.Tap(arguments.IsNumberNext() ? arguments.ScreenPoint() : Reach(arguments.Rest()));
}

Vec2 Driver::Reach(const std::string& pathEnd) {
  for (int frames = 0;; ++frames) {
    RunUntil([&] { return !FindVisible(pathEnd).empty(); }, pathEnd);
    Frame();  // What has only just appeared starts and is laid out.
    std::optional<std::string> obstacle;
    for (const Object* object : FindVisible(pathEnd)) {
      ScrollIntoView(*object);
      obstacle = Obstacle(*object);
      if (!obstacle) return object->WorldRect().Centre();
    }
    // There is no obstacle here if the matches vanished during the frame, and then the wait starts
    // over. Passes are counted from 0, so a blocked one fails from the 61st on.
    if (obstacle && frames >= coverFrames) Fail("cannot reach {}: {}", pathEnd, *obstacle);
  }
}

void Driver::PutFinger(Arguments& arguments) {
  // Read in a statement of its own, because the order in which function arguments are evaluated is
  // not fixed.
  const int finger = arguments.Number<int>();
  Input().Press(finger, arguments.IsNumberNext() ? arguments.ScreenPoint() : ReachNow(arguments.Rest()));
}

Vec2 Driver::ReachNow(const std::string& pathEnd) {
  // This text stands if there is no visible match; otherwise the obstacle of the last match is
  // reported.
  std::optional<std::string> obstacle = "it is not visible";
  for (const Object* object : FindVisible(pathEnd)) {
    ScrollIntoView(*object);
    obstacle = Obstacle(*object);
    if (!obstacle) return object->WorldRect().Centre();
  }
  Fail("cannot touch {} now: {}", pathEnd, *obstacle);
}

void Driver::DescribeBoard() {
  const Rect rect = Board();
  const auto* board = Scenes().FindComponent<painting::CellColoringBoard>();
  if (!board || !board->IsInitialized()) Fail("the board is not ready");
  // This is the top left corner, counted from the top. On a screen 1000 pixels high, a board from
  // y 200 to 900 has it at 100.
  const IVec2 corner = glm::round(Vec2(rect.min.x, static_cast<float>(Screen().Height()) - rect.max.y));
  const IVec2 size = glm::round(rect.Size());
  out_ << fmt::format("board {},{} {}x{} {} {}\n", corner.x, corner.y, size.x, size.y,
                      Digest(board->GetMainTexture()), Digest(board->GetCoverTexture()));
}

Rect Driver::Board() {
  RunUntil([] { return BoardRect().has_value(); }, "a board");
  return *BoardRect();
}

void Driver::Stroke(Arguments& arguments) {
  const Rect board = Board();
  // Two points are required, and more may follow. A lone coordinate at the end fails as a missing
  // argument.
  std::vector<Vec2> path{board.At(arguments.Pair()), board.At(arguments.Pair())};
  while (!arguments.IsEmpty()) path.push_back(board.At(arguments.Pair()));
  hand_.Drag(path);
}

void Driver::RunMonkey(Arguments& arguments) {
  // The first number goes to the Monkey, and the second, read below, counts its acts.
  Monkey monkey(hand_, arguments.Number<unsigned>());
  ignoresQuit_ = true;
  for (auto left = arguments.Number<unsigned>(); left > 0; --left) {
    monkey.Act();
    DrawList unseen;  // Drawing is part of what must not break.
    DrawCanvases(1, unseen);
    FailOnEscapes();
  }
  ignoresQuit_ = false;
  // A quit still pending from the last act would make Execute refuse the next command.
  Application().CancelQuit();
  Web().SetOffline(false);
}

}  // namespace driver
