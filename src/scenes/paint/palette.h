#pragma once

#include <array>

#include "engine/graphics/color.h"
#include "painting/modes/gradient_brush_mode.h"

// What the palettes offer.
namespace scenes::palette {

using engine::Color;

// For the crayon, the brush, the spray and the bucket alike.
inline constexpr std::array<Color, 27> colors{
    // Round the rainbow.
    Color{0.976f, 0.071f, 0.071f}, Color::Hex(0xFF6B4A), Color::Hex(0xFF9416), Color::Hex(0xFFC83D),
    Color::Hex(0xFFEE4D), Color::Hex(0xB4E33D), Color::Hex(0x45C748), Color::Hex(0x14854A),
    Color::Hex(0x8DEBC6), Color::Hex(0x17C3BF), Color::Hex(0x8ADFFF), Color::Hex(0x2E9BFF),
    Color::Hex(0x2448D0), Color::Hex(0xC5ABFF), Color::Hex(0x8A4FE8), Color::Hex(0xD63FD0),
    Color::Hex(0xFF4F93), Color::Hex(0xFFB0CF),
    // Skin, wood and earth.
    Color::Hex(0xFFE0C4), Color::Hex(0xF3BC8E), Color::Hex(0xD4935E), Color::Hex(0x9E6136),
    Color::Hex(0x5F3A22),
    // From white to black.
    Color::Hex(0xFFFFFF), Color::Hex(0xC6CAD3), Color::Hex(0x737885), Color::Hex(0x17151C)};

inline constexpr std::array<Color, 15> glitters{colors[16], colors[0],  colors[2],  colors[3],  colors[5],
                                                colors[6],  colors[9],  colors[10], colors[11], colors[12],
                                                colors[14], colors[15], colors[17], colors[24], colors[26]};

// A stroke goes on from the last colour to the first, so those two are alike.
inline const std::array<painting::GradientColors, 10> gradients{{
    {"#FF2D55", "#FFD21F", "#3FD45A", "#22A7FF", "#9B4DFF", "#FF2D7A"},  // Rainbow
    {"#FFA8C9", "#FFF09A", "#A8F0C0", "#A3DBFF", "#CDB2FF", "#FFADDA"},  // Pastels
    {"#FFD93D", "#FF8A2B", "#FF3D71", "#B03DD6", "#FF6B6B", "#FFC83D"},  // Sunset
    {"#7FF0E0", "#22C7E8", "#1E7BF0", "#2B3FC4", "#2EA8FF", "#7FE9F0"},  // Sea
    {"#DDF25A", "#7BD63C", "#1FA855", "#0E7A5A", "#45C748", "#CDEE55"},  // Meadow
    {"#FFC4DE", "#FF6FAE", "#F0287A", "#C73BD6", "#FF7AD9", "#FFBCE3"},  // Candy
    {"#FFE94D", "#FFA216", "#FF4A1C", "#C9102E", "#FF7A1A", "#FFDC3D"},  // Fire
    {"#26237A", "#6A35D6", "#E045C8", "#3DC5FF", "#3A55E0", "#282A8A"},  // Galaxy
    {"#5CE8C5", "#6FC3FF", "#A98BFF", "#FF94D6", "#8FB0FF", "#5CE3D4"},  // Mermaid
    {"#FFE0B0", "#E8A95C", "#B06A32", "#6B3F22", "#C98A4B", "#F8D6A0"},  // Caramel
}};

// The range of a size slider, as half the brush's width in texture coordinates.
inline constexpr float finestBrush = 0.005f;
inline constexpr float startingBrush = 0.025f;
inline constexpr float broadestBrush = 0.08f;

}  // namespace scenes::palette
