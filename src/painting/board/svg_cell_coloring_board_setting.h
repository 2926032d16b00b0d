/*
 * Holds the import settings of an SVG page and regroups them into the small structs that describe
 * the viewport, the tessellation and the sprite. The getters build their result from the current
 * fields at each call, so a later change to a setting does not reach a struct already returned.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "painting/canvas/materials.h"

namespace painting {

enum class ViewportOptions { DontPreserve, PreserveViewport, OnlyApplyRootViewBox };

enum class SpriteAlignment {
  Center,
  TopLeft,
  TopCenter,
  TopRight,
  LeftCenter,
  RightCenter,
  BottomLeft,
  BottomCenter,
  BottomRight,
  Custom,
  SVGOrigin
};

struct SVGImportInfo {
  ViewportOptions viewportOptions;
  int windowWidth;
  int windowHeight;
};

// GetTessellationOption fills this by position. All four fields are floats, so a changed order
// here would compile and silently swap values.
struct TessellationOptions {
  float samplingStepSize;
  float stepDistance;
  float maxCordDeviation;
  float maxTanAngleDeviation;
};

struct SpriteBuildInfo {
  engine::Rect rect;
  float svgPixelPerUnit;
  SpriteAlignment alignment;
  engine::Vec2 customPivot;
  std::uint16_t gradientResolution;
};

// Only the last two settings change what a board shows. The others are hints for a renderer that turns curves
// into triangles; ours draws the curves themselves, and always fits and centres the page.
struct SVGCellColoringBoardSetting {
  ViewportOptions viewportOptions = ViewportOptions::PreserveViewport;
  // One number fills both components: 1024 by 1024.
  engine::IVec2 viewportWindowSize{1024};
  float svgPixelPerUnit = 1;
  SpriteAlignment alignment = SpriteAlignment::Center;
  engine::Vec2 pivot{0.5f};
  std::uint16_t gradientResolution = 128;
  float samplingStepSize = 1;
  float stepDistance = 5;
  // The largest float sets in effect no limit on the deviation.
  float maxCordDeviation = std::numeric_limits<float>::max();
  float maxTanAngleDeviation = std::numeric_limits<float>::max();
  // The side of the cell-tracking picture.
  int fillAreaTextureResolution = 512;
  // Must be a path that LoadMaterial knows, or GetTextureMaterial throws std::invalid_argument.
  std::string textureMaterialPath{materials::unlitVector};

  [[nodiscard]] SVGImportInfo GetSVGImportInfo() const {
    return {viewportOptions, viewportWindowSize.x, viewportWindowSize.y};
  }
  [[nodiscard]] TessellationOptions GetTessellationOption() const {
    return {samplingStepSize, stepDistance, maxCordDeviation, maxTanAngleDeviation};
  }
  [[nodiscard]] SpriteBuildInfo GetSpriteBuildInfo() const {
    // The rectangle starts at zero and takes its other half from the window size, which is
    // converted from whole numbers to the rectangle's own type.
    return {{{}, viewportWindowSize}, svgPixelPerUnit, alignment, pivot, gradientResolution};
  }
  [[nodiscard]] engine::MaterialPtr GetTextureMaterial() const { return LoadMaterial(textureMaterialPath); }
  // Width and height come from the same setting, so the tracking picture is square.
  [[nodiscard]] int fillAreaTextureWidth() const { return fillAreaTextureResolution; }
  [[nodiscard]] int fillAreaTextureHight() const { return fillAreaTextureResolution; }
};

}  // namespace painting
