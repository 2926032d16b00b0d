#pragma once

#include "engine/graphics/color.h"

namespace scenes::theme {

using engine::Color;

inline constexpr Color ink = Color::Hex(0x3B2A4A);
inline constexpr Color cream = Color::Hex(0xFFF8EC);
inline constexpr Color berry = Color::Hex(0xF0457A);
inline constexpr Color blush = Color::Hex(0xFFE1EB);
inline constexpr Color sun = Color::Hex(0xFFC83D);
inline constexpr Color sky = Color::Hex(0x7ADEFF);
inline constexpr Color leaf = Color::Hex(0x4CC38A);
inline constexpr Color grape = Color::Hex(0x8A63E8);
inline constexpr Color white = engine::colors::white;

// Dark enough to be read on white or cream, or to carry white text.
inline constexpr Color deepBerry = Color::Hex(0xC92A5E);
inline constexpr Color deepLeaf = Color::Hex(0x1B7F50);
inline constexpr Color deepGrape = Color::Hex(0x6F45D6);
inline constexpr Color softInk = Color::Hex(0x6F6180);

// Tracks, dividers and empty places.
inline constexpr Color sand = Color::Hex(0xEFE6D6);
inline constexpr Color shadow = ink.WithAlpha(0.16f);
inline constexpr Color dimming = ink.WithAlpha(0.6f);

inline constexpr float titleSize = 40;
inline constexpr float buttonSize = 30;
inline constexpr float bodySize = 28;
inline constexpr float smallSize = 24;

// The least that a child's finger needs.
inline constexpr float target = 88;
inline constexpr float cardRadius = 32;
// As a corner radius: a pill or a disc.
inline constexpr float round = 10000;

// The sort orders of canvases.
namespace layer {
inline constexpr int page = 0;
inline constexpr int panel = 10;
inline constexpr int banner = 20;
inline constexpr int popup = 30;
inline constexpr int loading = 40;
// The device's own screens stand for a phone's, which lie over whatever the app draws, an event's picture
// among it: an alert under that picture could not be answered until the picture was closed.
inline constexpr int fullScreenAd = 1050;
inline constexpr int account = 1060;
inline constexpr int document = 1070;
inline constexpr int alert = 1080;
inline constexpr int toast = 1090;
}  // namespace layer

}  // namespace scenes::theme
