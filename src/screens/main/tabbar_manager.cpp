/*
 * Swaps the sprites of the five tabs as their toggles change, and shows and sizes the room for the
 * banner. A tab is known by its index, so a tap and a call to one of the Active...Tabbar methods
 * both end in Activate.
 */
#include "screens/main/tabbar_manager.h"

namespace screens {

using namespace engine;

std::array<Toggle*, 5> TabbarManager::Toggles() const {
  return {homeBtnToggle.Get(), coloringBtnToggle.Get(), galleryBtnToggle.Get(), interactiveBtnToggle.Get(),
          mypageBtnToggle.Get()};
}

void TabbarManager::Activate(std::size_t tab) {
  // Must keep the order of Toggles: index 2 is the gallery in both.
  const std::array pressed{pressedHomeBtn, pressedColoringBtn, pressedGalleryBtn, pressedInteractiveBtn,
                           pressedMypageBtn};
  const auto toggles = Toggles();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    toggles[i]->image->sprite = i == tab ? pressed[i] : toggles[i]->spriteState.disabled;
  }
}

void TabbarManager::isShowTabbarAdArea(bool isShow) {
  if (tabbarAdArea) tabbarAdArea->SetActive(isShow);
}

void TabbarManager::setTabbarSizeArea(float width, float height) {
  if (tabbarAdArea) tabbarAdArea->SetSize({width, height});
}

void TabbarManager::Start() {
  const auto toggles = Toggles();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    toggles[i]->onValueChanged.Subscribe(*this, [this, i](bool isOn) {
      // The toggle that goes off is ignored, as Activate repaints all five.
      if (isOn) Activate(i);
    });
  }
}

}  // namespace screens
