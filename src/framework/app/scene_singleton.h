#pragma once

#include <mutex>

#include "engine/scene/scene_manager.h"
#include "engine/screen.h"

namespace framework {

// Base of a manager that is made on first use and lasts for the run. T names its object:
//
//   class AdManager : public SceneSingleton<AdManager> {
//    public:
//     static constexpr auto fullName = "AdManager";
template <class T>
class SceneSingleton : public engine::Component {
 public:
  static constexpr int nFrameRate = 60;

  // A T that was placed in a scene by hand is never the instance.
  static T& Instance() {
    const std::scoped_lock lock(_syncobj);
    if (!_instance) {
      // Stored before it wakes, so that waking may already ask for it.
      engine::Scenes().Persistent().Instantiate(T::fullName,
                                                [](engine::Object& object) { _instance = object.Add<T>(); });
    }
    return *_instance;
  }

  void Awake() override {
    engine::Screen().verticalSync = false;
    engine::Screen().targetFrameRate = nFrameRate;
  }

 private:
  static inline std::recursive_mutex _syncobj;
  static inline engine::Handle<T> _instance;
};

}  // namespace framework
