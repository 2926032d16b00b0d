#pragma once

// What the objects of the older main screen find one another by, besides the names of the older screens.
namespace screens::older {

inline constexpr auto uiManagerName = "UIManager";
inline constexpr auto panelStorageName = "PanelStorage";
inline constexpr auto cacheName = "PMBCCache";
inline constexpr auto loadingPanelName = "LoadingPanel";
inline constexpr auto soundSourceName = "soundSource";
inline constexpr auto buttonMakerName = "ButtonMaker";
inline constexpr auto adManagerName = "AdManager";

inline constexpr auto homeToggleTag = "HomeBtnTabbarToggle";
inline constexpr auto colorToggleTag = "ColorBtnTabbarToggle";
inline constexpr auto galleryToggleTag = "GalleryTabbarToggle";
inline constexpr auto interactiveToggleTag = "InteractiveBtnTabbarToggle";
inline constexpr auto myPageToggleTag = "MyPageTabbarToggle";
inline constexpr auto topPanelCanvasTag = "TopPanelCanvas";

// Templates among the resources.
inline constexpr auto finishedDialogPath = "Prefabs/SuccedDrawmagePanel";
inline constexpr auto filterButtonPath = "Prefabs/LibraryFilterBtn";
inline constexpr auto galleryButtonPath = "Prefabs/GalleryBtn";
inline constexpr auto galleryTabletButtonPath = "Prefabs/GalleryBtn_Tablet";
inline constexpr auto plainButtonPath = "Prefabs/Button";

}  // namespace screens::older
