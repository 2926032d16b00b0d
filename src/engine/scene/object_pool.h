#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Keeps deactivated list items for reuse. T is the component that stands for an item.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T&()> create, std::size_t defaultCapacity, std::size_t maxSize)
      : create_(std::move(create)), maxSize_(maxSize) {
    idle_.reserve(defaultCapacity);
  }

  // An idle item or else a new one, activated.
  T& Get() {
    while (!idle_.empty() && !idle_.back()) idle_.pop_back();
    T& item = idle_.empty() ? create_() : *idle_.back();
    if (!idle_.empty()) idle_.pop_back();
    item.Owner().SetActive(true);
    return item;
  }

  // Deactivates the item and keeps it, or destroys it when the pool is full. Releasing twice is an error.
  void Release(T& item) {
    if (Holds(item)) throw std::logic_error(item.Owner().Path() + " is already in its pool");
    if (idle_.size() < maxSize_) {
      idle_.emplace_back(item);
    } else {
      item.Owner().Destroy();
    }
    item.Owner().SetActive(false);
  }

  [[nodiscard]] bool Holds(const T& item) const {
    return std::ranges::find(idle_, &item, &Handle<T>::Get) != idle_.end();
  }

 private:
  std::function<T&()> create_;
  std::size_t maxSize_;
  std::vector<Handle<T>> idle_;
};

}  // namespace engine
