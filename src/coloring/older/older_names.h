#pragma once

// What the older screens find one another by.
namespace coloring::older {

inline constexpr auto titleScene = "OlderTitleScene";
inline constexpr auto mainScene = "MainScene";
inline constexpr auto pageScene = "coloringPaletteScene";
inline constexpr auto mandalaScene = "coloringPaletteDefaultScene";

// The persistent object whose ImageDataManager carries the chosen page or mandala.
inline constexpr auto paintingSource = "PaintingSource";

// Tags of the older mandala screen, whose panel finds its parts by them.
inline constexpr auto screenTag = "CellColoringManager";
inline constexpr auto toolButtonTag = "BrushToolBtn";

}  // namespace coloring::older
