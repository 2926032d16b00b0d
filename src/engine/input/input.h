#pragma once

#include <deque>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.
struct Touch {
  // The lowest number that no other finger had when this one came down.
  int fingerId = 0;
  Vec2 position{};
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;

  [[nodiscard]] bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Backspace, Enter, Tab };

// What the user did in this frame. A touch is seen in each of its phases for a whole frame, however quickly
// they followed one another.
class InputState {
 public:
  // In the order in which they came down.
  [[nodiscard]] std::span<const Touch> Touches() const { return touches_; }
  [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }

  // The back key counts when it is released, the others when they are pressed.
  [[nodiscard]] bool WasHit(Key key) const;
  // Both hide what they return from whoever asks later in this frame.
  bool Take(Key key) { return std::erase(keys_, key) > 0; }
  [[nodiscard]] std::string TakeTypedText() { return std::exchange(typed_, {}); }

  // For the window and the driver. `source` is any number that tells the contact from the others.
  void Press(long source, Vec2 position) {
    queue_.emplace_back(Contact{source, position, TouchPhase::Began});
  }
  void Move(long source, Vec2 position) { queue_.emplace_back(Contact{source, position, TouchPhase::Moved}); }
  void Release(long source) { queue_.emplace_back(Contact{source, {}, TouchPhase::Ended}); }
  void Cancel(long source) { queue_.emplace_back(Contact{source, {}, TouchPhase::Canceled}); }
  void Hit(Key key) { queue_.emplace_back(key); }
  void Type(std::string text) { queue_.emplace_back(std::move(text)); }

  // For the frame loop.
  void BeginFrame();

 private:
  struct Contact {
    long source;
    Vec2 position;
    TouchPhase phase;
  };

  void Age();
  // Each is false when the event has to wait for the next frame.
  bool Apply(const Contact& contact);
  bool Apply(Key key);
  bool Apply(const std::string& text);

  std::deque<std::variant<Contact, Key, std::string>> queue_;
  std::vector<Touch> touches_;
  std::vector<long> sources_;  // Of each touch.
  std::vector<Key> keys_;
  std::string typed_;
};

InputState& Input();

}  // namespace engine
