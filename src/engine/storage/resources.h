#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace engine {

// How to make an object at run time.
struct Template {
  std::string name;
  Builder build;

  Object& Instantiate(Object& parent) const { return parent.Instantiate(name, build); }
};

// What the app was shipped with, by path: files below a folder, named without their extension, and whatever
// code provides. Backslashes count as slashes. Main thread only.
//
// Files are read as Sprite (.svg, .png, .jpg), Texture (the same), std::string (.txt, .json), AudioClip
// (.ogg) or VideoClip (.mp4).
class ResourceBundle {
 public:
  explicit ResourceBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // None when it is missing or unreadable. Everyone who asks shares one copy; T may be const.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Find(path, typeid(T)));
  }

  // Whether a resource of any type is there.
  [[nodiscard]] bool Exists(std::string_view path) const;

  // Adds a resource that is made when it is first loaded. It hides a file of the same path and type.
  template <class T>
  void Provide(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    Add(path, typeid(T), [make] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); });
  }
  template <class T>
  void Provide(std::string_view path, std::shared_ptr<T> value) {
    Provide<T>(path, [value] { return value; });
  }
  template <std::movable T>
  void Provide(std::string_view path, std::type_identity_t<T> value) {
    Provide<T>(path, std::make_shared<T>(std::move(value)));
  }

  // Builds the Template at the path as a child of the parent. A missing one is logged and gives none.
  Object* Instantiate(std::string_view path, Object& parent);

  // Lets go of what nobody else holds.
  void UnloadUnused();

 private:
  using Maker = std::function<std::shared_ptr<void>()>;
  template <class Value>
  using ByPathAndType = std::map<std::string, std::map<std::type_index, Value>>;

  std::shared_ptr<void> Find(std::string_view path, std::type_index type);
  std::shared_ptr<void> Make(const std::string& path, std::type_index type) const;
  void Add(std::string_view path, std::type_index type, Maker make);

  std::filesystem::path folder_;
  ByPathAndType<Maker> provided_;
  ByPathAndType<std::shared_ptr<void>> loaded_;
};

// The app's own resources.
ResourceBundle& Resources();

// A missing sprite is logged and gives none.
[[nodiscard]] SpritePtr LoadSprite(std::string_view path);

}  // namespace engine
