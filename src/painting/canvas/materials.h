#pragma once

#include <string_view>

#include "engine/graphics/material.h"

namespace painting {

namespace materials {
// Draws one dab, as TexturePaintCanvas describes it.
inline constexpr std::string_view paintMain = "Orbelune.Painter.PaintMain";
// Draws "_DrawTex" over the whole target.
inline constexpr std::string_view mergeTexture = "Orbelune.Painter.MergeTexture";
// Makes every pixel of a rendered drawing opaque or clear, as one sample at its centre would.
inline constexpr std::string_view unlitVector = "orbelune.unlit.vector";
// Repeats the dabs at "_Dabs" in the other fifteen parts of the mandala. They are drawn afresh rather than
// copied from the picture, so no pass can blur or thicken what is there.
inline constexpr std::string_view mandala = "orbelune.mandala";
}  // namespace materials

inline constexpr engine::PropertyId paintUVPropertyID{"_PaintUV"};
inline constexpr engine::PropertyId brushTexturePropertyID{"_Brush"};
inline constexpr engine::PropertyId patternTexturePropertyID{"_DrawTex"};
inline constexpr engine::PropertyId usePatternTextureTexturePropertyID{"_UseDrawTex"};
inline constexpr engine::PropertyId alphaMaskPropertyID{"_AlphaMask"};
inline constexpr engine::PropertyId useAlphaMaskPropertyID{"_UseAlphaMask"};
inline constexpr engine::PropertyId brushScalePropertyID{"_BrushScale"};
inline constexpr engine::PropertyId brushRotatePropertyID{"_BrushRotate"};
inline constexpr engine::PropertyId brushColorPropertyID{"_ControlColor"};
inline constexpr engine::PropertyId eraserModePropertyID{"_EraserMode"};
inline constexpr engine::PropertyId dabsPropertyID{"_Dabs"};

// The shared resource at the path: one of the materials above, or GrabArea's. Throws if there is none.
[[nodiscard]] engine::MaterialPtr LoadMaterial(std::string_view path);

}  // namespace painting
