#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

// Fills an object with components and children: a scene, or the template of something made at run time.
using Builder = std::function<void(Object&)>;

// A node of a scene's tree. It owns its components and children; everyone else holds a Handle.
class Object final : public Tracked {
 public:
  explicit Object(std::string objectName) : name(std::move(objectName)) {}
  ~Object();

  std::string name;
  std::string tag;
  RectTransform transform;

  // --- Tree

  Object& AddChild(std::string childName, const RectTransform& place = {});
  // Builds a whole child before any of it wakes.
  Object& Instantiate(std::string childName, const Builder& build);

  // None only for the root of a scene.
  [[nodiscard]] Object* Parent() const { return parent_; }
  // Becomes the last child of the new parent, keeping its transform.
  void SetParent(Object& parent);
  [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Object& Child(int index) const { return *children_.at(index); }
  // A view of Object&, which adding or moving a child invalidates.
  [[nodiscard]] auto Children() const { return std::views::transform(children_, Pointee{}); }
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  [[nodiscard]] bool IsWithin(const Object& ancestor) const;

  // The descendant, active or not, at a path of names such as "root/ok_btn".
  [[nodiscard]] Object* Find(std::string_view path) const;
  // The names from below the scene's root down to this object.
  [[nodiscard]] std::string Path() const;

  // --- Life

  [[nodiscard]] bool IsActive() const { return active_; }
  [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Takes effect at the end of the frame.
  void Destroy();
  // Moves the object out of its scene, to live until the app ends.
  void KeepAcrossScenes();

  // --- Components

  // On an active object the component wakes at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), !LacksUpdates<T>);
    return added;
  }

  [[nodiscard]] auto Components() const { return std::views::transform(components_, Pointee{}); }

  // T may be a base class or an interface. A final class is told by its type alone, which layouts that ask
  // every frame find quicker.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& component : components_) {
      if constexpr (std::is_final_v<T>) {
        const Component& held = *component;
        if (typeid(held) == typeid(T)) return static_cast<T*>(component.get());
      } else if (auto* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }

  // For a component without which the scene is broken: throws if it is missing.
  template <class T>
  [[nodiscard]] T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  // Of this object and its active descendants, in tree order.
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    VisitActive([&all](const Object& object) { object.Collect(all); });
    return all;
  }

  // Of this object or the nearest ancestor that has one.
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // This object and its active descendants, in tree order. The visitor must not change the tree.
  void VisitActive(const std::function<void(Object&)>& visit) const;

  // --- Geometry. The world's unit is the screen pixel, from the bottom left.

  [[nodiscard]] Vec2 Size() const { return transform.SizeIn(parent_ ? parent_->Size() : Vec2{}); }
  // Gives the object this size whatever its anchors.
  void SetSize(Vec2 size) { transform.sizeDelta += size - Size(); }
  [[nodiscard]] Rect LocalRect() const { return transform.RectIn(parent_ ? parent_->Size() : Vec2{}); }
  [[nodiscard]] Affine LocalToWorld() const;
  [[nodiscard]] Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse()(worldPoint); }
  [[nodiscard]] Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  [[nodiscard]] Vec2 WorldPosition() const { return LocalToWorld().offset; }
  void SetWorldPosition(Vec2 position);

 private:
  friend class SceneManager;

  struct Pointee {
    template <class T>
    T& operator()(const std::unique_ptr<T>& pointer) const {
      return *pointer;
    }
  };

  // Most components override neither step, and the frame loop need not visit those.
  template <class T>
  static constexpr bool LacksUpdates = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
  };

  template <class T>
  void Collect(std::vector<T*>& into) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) into.push_back(found);
    }
  }

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void Attach(std::unique_ptr<Component> component, bool hasUpdates);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void CollectComponents(std::vector<Component*>& all) const;
  void DestroyNow();
  void DestroyNow(Component& component);

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  // Being built or torn down: inactive whatever its own flag says.
  bool dormant_ = false;
};

}  // namespace engine
