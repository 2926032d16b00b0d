#pragma once

#include <string_view>

#include "engine/graphics/material.h"

namespace painting {

// Copies the part of a texture that lies under a brush shape.
class GrabArea {
 public:
  static constexpr std::string_view GRAB_AREA_MATERIAL = "Orbelune.Painter.Effective.GrabArea";
  static constexpr engine::PropertyId CLIP{"_ClipTex"};
  static constexpr engine::PropertyId TARGET{"_TargetTex"};
  static constexpr engine::PropertyId CLIP_SCALE{"_ClipScale"};
  static constexpr engine::PropertyId CLIP_UV{"_ClipUV"};
  static constexpr engine::PropertyId ROTATE{"_Rotate"};
  static constexpr std::string_view WM_CLAMP = "WRAP_MODE_CLAMP";
  static constexpr std::string_view WM_REPEAT = "WRAP_MODE_REPEAT";
  static constexpr std::string_view WM_CLIP = "WRAP_MODE_CLIP";
  static constexpr std::string_view ALPHA_REPLACE = "ALPHA_REPLACE";
  static constexpr std::string_view ALPHA_NOT_REPLACE = "ALPHA_NOT_REPLACE";

  // What lies beyond the target's edges: its border, itself again, or nothing.
  enum class GrabTextureWrapMode { Clamp, Repeat, Clip };

  struct Request {
    engine::TexturePtr clipTexture;
    float clipScale = 0;
    engine::TexturePtr grabTarget;
    engine::Vec2 targetUV{};
    float rotation = 0;
    GrabTextureWrapMode wrapMode = GrabTextureWrapMode::Clamp;
    // Whether the result takes the shape's alpha in place of the target's.
    bool replaceAlpha = true;
  };

  static void Clip(const Request& request, engine::Texture& destination);

  // The material's shader; it is applied to a copy of the shape.
  static void Shade(const engine::Material& material, engine::Texture& shape);
};

}  // namespace painting
