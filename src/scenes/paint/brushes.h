#pragma once

#include "engine/graphics/texture.h"
#include "painting/modes/gradient_brush_mode.h"

// The brush textures, and pictures of what they paint. None takes time or memory until it is first painted
// with or shown, so a screen may make its whole palette when it opens.
namespace scenes {

// A white disc whose edge fades over this share of its radius.
[[nodiscard]] engine::TexturePtr RoundBrush(float softness = 0.02f);

enum class Grain { Crayon, Glitter, Spray };

// For a textured tool. Each colour has a grain of its own, so one shows through the gaps of another.
[[nodiscard]] engine::TexturePtr GrainBrush(Grain grain, engine::Color color);

// Opaque squares, for a RawImage with round corners.
[[nodiscard]] engine::TexturePtr GrainSwatch(Grain grain, engine::Color color);
[[nodiscard]] engine::TexturePtr GradientSwatch(const painting::GradientColors& colors);

}  // namespace scenes
