#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/scene/handle.h"

namespace engine {

// The running components of one kind, in the order in which they were enabled, so that a frame need not
// search the tree for them.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    std::erase(*members_, Handle<T>(member));
    members_->emplace_back(member);
  }

  [[nodiscard]] static std::vector<T*> Members() {
    std::erase_if(*members_, [](const Handle<T>& member) { return !member || !member->IsRunning(); });
    std::vector<T*> running(members_->size());
    std::ranges::transform(*members_, running.begin(), &Handle<T>::Get);
    return running;
  }

 private:
  static inline RunState<std::vector<Handle<T>>> members_;
};

}  // namespace engine
