#pragma once

#include <vector>

#include "engine/graphics/color.h"

namespace engine {

// Colours at times from 0 to 1, blended linearly in between.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  // At least one key, in the order of their times.
  explicit Gradient(std::vector<Key> keys);

  [[nodiscard]] Color Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
