#pragma once

// What the older screens find one another by.
namespace coloring::older {

inline constexpr auto mainScene = "MainScene";
inline constexpr auto pageScene = "coloringPaletteScene";
inline constexpr auto mandalaScene = "coloringPaletteDefaultScene";

// The persistent object whose ImageDataManager carries the chosen page or mandala.
inline constexpr auto paintingSource = "PaintingSource";

}  // namespace coloring::older
