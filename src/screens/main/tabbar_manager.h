#pragma once

#include <array>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace screens {

// The look of the five tabs: the chosen one shows its pressed picture, the others their normal one, which is
// each toggle's disabled sprite. It also keeps the room above the banner.
class TabbarManager : public engine::Component {
 public:
  static constexpr auto tag = "TabbarManager";

  engine::Handle<engine::Toggle> homeBtnToggle;
  engine::Handle<engine::Toggle> coloringBtnToggle;
  engine::Handle<engine::Toggle> galleryBtnToggle;
  engine::Handle<engine::Toggle> interactiveBtnToggle;
  engine::Handle<engine::Toggle> mypageBtnToggle;

  engine::Handle<engine::Text> homeBtnTxt;
  engine::Handle<engine::Text> colorBtnTxt;
  engine::Handle<engine::Text> galleryBtnTxt;
  engine::Handle<engine::Text> interactiveBtnTxt;
  engine::Handle<engine::Text> mypageBtnTxt;

  engine::SpritePtr pressedHomeBtn;
  engine::SpritePtr pressedColoringBtn;
  engine::SpritePtr pressedGalleryBtn;
  engine::SpritePtr pressedInteractiveBtn;
  engine::SpritePtr pressedMypageBtn;

  // May be missing.
  engine::Handle<engine::Object> tabbarAdArea;
  engine::Handle<engine::Object> guideObject;

  void ActiveHomeTabbar() { Activate(0); }
  void ActiveColorTabbar() { Activate(1); }
  void ActiveGalleryTabbar() { Activate(2); }
  void ActiveInteractiveTabbar() { Activate(3); }
  void ActiveMyPageTabbar() { Activate(4); }

  void isShowTabbarAdArea(bool isShow);
  void setTabbarSizeArea(float width, float height);
  void ActiveGuide(bool isActive) { guideObject->SetActive(isActive); }

  void Start() override;

 private:
  [[nodiscard]] std::array<engine::Toggle*, 5> Toggles() const;
  void Activate(std::size_t tab);
};

}  // namespace screens
