#pragma once

#include "engine/screen.h"

namespace framework {

// Sizes that the screens share.
class FixedConstantData {
 public:
  static constexpr int thumbnailSize = 512;
  static constexpr int tabletWidthSSize = 1480;

  [[nodiscard]] static int mainBannerBtnWidth() { return HasTabletSizes() ? 960 : 720; }
  [[nodiscard]] static int mainBannerBtnHeight() { return HasTabletSizes() ? 344 : 300; }
  [[nodiscard]] static int collectionBtnSize() { return HasTabletSizes() ? 230 : 280; }

  [[nodiscard]] static constexpr int categoryListUnPressedTextureWidth() { return 136; }
  [[nodiscard]] static constexpr int categoryListUnPressedTextureHeight() { return 136; }
  [[nodiscard]] static constexpr int categoryListPressedTextureWidth() { return 140; }
  [[nodiscard]] static constexpr int categoryListPressedTextureHeight() { return 140; }

  // Unlike IsTablet(), this already holds at the threshold itself.
  [[nodiscard]] static bool HasTabletSizes() { return engine::Screen().Width() >= tabletWidthSSize; }
};

// What layouts go by.
[[nodiscard]] inline bool IsTablet() {
  return engine::Screen().Width() > FixedConstantData::tabletWidthSSize;
}

// The sizes for which canvases are laid out.
inline constexpr engine::Vec2 phoneReferenceSize{720, 1280};
inline constexpr engine::Vec2 tabletReferenceSize{960, 1280};

[[nodiscard]] inline engine::Vec2 ReferenceSize() {
  return IsTablet() ? tabletReferenceSize : phoneReferenceSize;
}

}  // namespace framework
