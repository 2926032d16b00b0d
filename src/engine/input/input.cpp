/*
 * Turns queued input events into a steady picture of one frame. BeginFrame first clears what the
 * last frame showed, then applies events in order until one does not fit; that one and all behind
 * it wait for the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool InputState::WasHit(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

void InputState::BeginFrame() {
  Age();
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!queue_.empty() && std::visit(apply, queue_.front())) queue_.pop_front();
}

void InputState::Age() {
  keys_.clear();
  typed_.clear();
  // Runs backwards so that erasing does not shift the entries still to be visited. Both vectors
  // must lose the same index, as they are matched by position.
  for (int i = TouchCount() - 1; i >= 0; --i) {
    if (!touches_[i].IsOver()) continue;
    touches_.erase(touches_.begin() + i);
    sources_.erase(sources_.begin() + i);
  }
  for (Touch& touch : touches_) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
}

bool InputState::Apply(const Contact& contact) {
  const auto known = std::ranges::find(sources_, contact.source);
  if (known == sources_.end()) {
    if (contact.phase != TouchPhase::Began) return true;
    int fingerId = 0;
    while (std::ranges::find(touches_, fingerId, &Touch::fingerId) != touches_.end()) ++fingerId;
    touches_.push_back({fingerId, contact.position});
    sources_.push_back(contact.source);
    return true;
  }

  Touch& touch = touches_[known - sources_.begin()];
  if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
  if (contact.phase == TouchPhase::Ended || contact.phase == TouchPhase::Canceled) {
    // The finger's movement is shown for a frame before its end.
    if (touch.phase == TouchPhase::Moved) return false;
    touch.phase = contact.phase;
  } else if (contact.position != touch.position) {
    // Adds up over the frame: moves from 0 to 3 and on to 5 give a delta of 5.
    touch.deltaPosition += contact.position - touch.position;
    touch.position = contact.position;
    touch.phase = TouchPhase::Moved;
  }
  return true;
}

// A frame holds text and then at most one key, which keeps typing in order.
bool InputState::Apply(Key key) {
  if (!keys_.empty()) return false;
  keys_.push_back(key);
  return true;
}

// Text behind a key waits: "ab", Enter, "c" gives "ab" with Enter, then "c" a frame later.
bool InputState::Apply(const std::string& text) {
  if (keys_.empty()) typed_ += text;
  return keys_.empty();
}

}  // namespace engine
