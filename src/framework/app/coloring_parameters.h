#pragma once

#include <string>

#include "engine/core/run_state.h"

namespace framework {

// The panels of the main screen. COLORING is the library, INTERACTIVE the mandala tab.
enum class PanelType { HOME, COLORING, GALLERY, INTERACTIVE, MYPAGE };

// The tool that a coloring screen runs. The tool buttons are numbered differently.
enum class ColoringTool { none, erase, gradient, bucket, brush, crayon, glitter, spray };

// The names that the screens share, and the few values that they hand from scene to scene.
struct ColoringParameters {
  // Preference keys.
  static constexpr auto SavedFileNameParameter = "storedImages";
  static constexpr auto SavedFileNameMandalaParameter = "storedMandalas";
  static constexpr auto Language = "Language";
  static constexpr auto IsOpeningADs = "isOpeningAds";
  static constexpr auto IsStartApplication = "isStartApplication";
  static constexpr auto IsFirstEndInterstitialADs = "isFirstEndInterstitialAds";
  static constexpr auto BGVolume = "bgvolume";
  static constexpr auto EffectVolume = "effectvolume";
  // The older screens keep their own two volumes.
  static constexpr auto BackgroundVolume = "bg_volume";
  static constexpr auto SoundEffectVolume = "soundeffects_volume";

  // Content languages.
  static constexpr auto KO = "ko";
  static constexpr auto EN = "en";

  static constexpr auto IntroScene = "IntroScene";
  static constexpr auto TitleScene = "TestScene";
  static constexpr auto MainScene = "TestMainScene";
  static constexpr auto EmptyScene = "EmptyScene";
  static constexpr auto ColoringScene = "ColoringTestScene";
  static constexpr auto ColoringCheckScene = "coloringCheckScene";
  static constexpr auto MandalaScene = "MandalaScene";
  static constexpr auto MandalaCheckScene = "coloringCheckMandalaScene";

  static constexpr auto NEWBadge = "new";
  static constexpr auto HOTBadge = "hot";
  static constexpr int AdCountNumber = 5;

  // Resource folders of the title videos.
  static constexpr auto VideoRootPath = "Title/Videos/";
  static constexpr auto LandscapeDir = "Landscape/";
  static constexpr auto PortraitDir = "Portrait/";

  // Set just before the coloring scene is loaded and cleared when it is left. Only a saved mandala has a
  // name.
  static inline engine::RunState<bool> isMandala;
  static inline engine::RunState<std::string> mandalaFileName;
  // The panel that the main screen comes back to.
  static inline engine::RunState<PanelType> panelTypeBefore{PanelType::HOME};
  // A work was deleted since that panel was built.
  static inline engine::RunState<bool> isNeedRefreshHome;
  static inline engine::RunState<bool> isNeedRefreshLibrary;
  // As the catalogue download found it.
  static inline engine::RunState<bool> isInternetReachable;
};

}  // namespace framework
