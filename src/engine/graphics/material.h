#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/mask_texture.h"
#include "engine/graphics/texture.h"

namespace engine {

// The name of a material property, in a form that is quick to compare.
class PropertyId {
 public:
  constexpr PropertyId() = default;
  constexpr explicit PropertyId(std::string_view name) {
    for (const char letter : name) hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * 0x100000001B3;
  }

  bool operator==(const PropertyId&) const = default;

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325;
};

// Named properties and keywords, and the shader that reads them.
class Material {
 public:
  using Value = std::variant<float, Vec4, Color, TexturePtr, MaskPtr, std::vector<Vec2>>;
  // Changes the texture in place, through ShadeRows.
  using Shader = std::function<void(const Material&, Texture&)>;

  // A material without a shader is only ever shown, by a renderer.
  explicit Material(std::string materialName, Shader shader = {})
      : name(std::move(materialName)), shader_(std::move(shader)) {}

  std::string name;

  [[nodiscard]] bool Has(PropertyId id) const { return Find(id) != nullptr; }
  void Set(PropertyId id, Value value);
  // Zero or none if the property is not set to a T.
  template <class T>
  [[nodiscard]] T Get(PropertyId id) const {
    const T* value = std::get_if<T>(Find(id));
    return value ? *value : T{};
  }
  // The textures it holds, in the order in which their properties were first set.
  [[nodiscard]] std::vector<TexturePtr> Layers() const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeywords() { keywords_.clear(); }
  [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;

  void ApplyTo(Texture& target) const { shader_(*this, target); }

 private:
  struct Property {
    PropertyId id;
    Value value;
  };

  [[nodiscard]] const Value* Find(PropertyId id) const;

  Shader shader_;
  std::vector<Property> properties_;
  std::vector<std::string> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

// Marks `area` as changed and hands `shade` each whole row that crosses it, to be changed inside the area
// only. The rows of a large area are shared among the worker threads.
void ShadeRows(Texture& target, const PixelRect& area,
               const std::function<void(int, std::span<Rgba>)>& shade);

}  // namespace engine
