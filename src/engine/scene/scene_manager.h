#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// A scene on its way in.
struct SceneLoad {
  // What `progress` reads while the scene is ready but not yet shown.
  static constexpr float ready = 0.9f;

  std::string scene;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

// Holds the current scene and the objects that outlive scenes.
class SceneManager {
 public:
  explicit SceneManager(Vec2 screenSize);

  // A second scene of the same name replaces the first.
  void Register(std::string name, Builder build);
  // Makes loading `name` load `target`.
  void Redirect(std::string name, std::string target);
  [[nodiscard]] bool Has(std::string_view name) const;

  // Replaces the scene at the end of this frame. Of several requests the last counts. Both forms throw for a
  // name that is not registered.
  void Load(std::string_view name);
  // Lets the current scene draw one more frame first, so that an overlay it has just put up is seen.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  [[nodiscard]] bool IsLoading() const { return pending_ != nullptr; }

  // The root of the current scene, which bears its name.
  [[nodiscard]] Object& Current() const { return *current_; }
  [[nodiscard]] const std::string& CurrentName() const { return current_->name; }
  // The root of the objects that live until the app ends.
  [[nodiscard]] Object& Persistent() const { return *persistent_; }
  // The parent of both.
  [[nodiscard]] const Object& World() const { return world_; }

  // Lookups among the active objects, the persistent ones first.
  [[nodiscard]] Object* Find(std::string_view name) const;
  [[nodiscard]] Object* FindWithTag(std::string_view tag) const;
  template <class T>
  [[nodiscard]] T* FindComponent() const {
    const auto all = world_.GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }

  void DestroyLater(Object& object) { doomedObjects_.emplace_back(object); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }

  // For the frame loop: destroys what was asked for, then changes the scene if one is due.
  void EndFrame();
  // For the frame loop: destroys the scene and then the persistent objects.
  void Shutdown();

  // Raised between the old scene's end and the building of the new one.
  Event<> unloaded;

 private:
  [[nodiscard]] Object* FindFirst(const std::function<bool(const Object&)>& matches) const;
  void DestroyDoomed();
  void Enter(SceneLoad& load);

  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, std::string, std::less<>> redirects_;
  Object world_{""};
  Object* persistent_ = nullptr;
  Object* current_ = nullptr;
  std::shared_ptr<SceneLoad> pending_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
};

SceneManager& Scenes();

}  // namespace engine
