#pragma once

#include "engine/scene/object.h"

namespace framework {

// Keeps the first object that carries a T across scene loads. A later copy destroys its object when it wakes.
template <class T>
class KeptOnce : public engine::Component {
 public:
  static inline engine::Handle<T> Instance;

  void Awake() override {
    if (Instance) {
      Owner().Destroy();
      return;
    }
    Instance = static_cast<T*>(this);
    Owner().KeepAcrossScenes();
  }
};

class DoNotDestroy : public KeptOnce<DoNotDestroy> {};

}  // namespace framework
