/*
 * Finds the keys on either side of a time by binary search and blends them, holding the end
 * colours outside the keys' range.
 */
#include "engine/graphics/gradient.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  if (keys_.empty()) throw std::invalid_argument("A gradient needs a key");
}

Color Gradient::Evaluate(float time) const {
  // The next key is strictly later than `time`, so the divisor below is never zero, even when two
  // keys share a time.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->color;
  const Key& previous = *std::prev(next);
  if (next == keys_.end()) return previous.color;
  return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

}  // namespace engine
