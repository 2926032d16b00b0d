/*
 * Runs the tab bar manager on a hand-built bar of five tabs and checks what it paints and resizes.
 * SetUp hands the manager its toggles and pressed sprites, and Pressed() later reads the toggles'
 * images back as a row of five flags. One test switches tabs and compares that row, the other
 * calls the ad area methods before and after an area is assigned.
 */
#include "screens/main/tabbar_manager.h"

#include "support/engine_fixture.h"

namespace screens {
namespace {

using namespace engine;

class Tabbar : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn([this](Object& bar) {
      manager = bar.Add<TabbarManager>();
      auto& group = bar.Add<ToggleGroup>();
      // Index i pairs a toggle with its pressed sprite, so both arrays must list the tabs in the
      // same order. Pressed() repeats that order, which makes index 2 the gallery in the expected
      // rows.
      const std::array toggles{&manager->homeBtnToggle, &manager->coloringBtnToggle,
                               &manager->galleryBtnToggle, &manager->interactiveBtnToggle,
                               &manager->mypageBtnToggle};
      const std::array pressed{&manager->pressedHomeBtn, &manager->pressedColoringBtn,
                               &manager->pressedGalleryBtn, &manager->pressedInteractiveBtn,
                               &manager->pressedMypageBtn};
      for (std::size_t i = 0; i < toggles.size(); ++i) {
        Object& tab = bar.AddChild(fmt::format("tab{}", i));
        auto& toggle = tab.Add<Toggle>();
        toggle.group = group;
        toggle.image = tab.Add<Image>();
        // The resting sprite is a different object from the pressed one set next, and that
        // identity is what tells the two states apart, since both are built from null.
        toggle.spriteState.disabled = toggle.image->sprite = std::make_shared<Sprite>(nullptr);
        *pressed[i] = std::make_shared<Sprite>(nullptr);
        *toggles[i] = toggle;
      }
    });
    Frames();
  }

  [[nodiscard]] std::vector<bool> Pressed() const {
    const std::array toggles{manager->homeBtnToggle, manager->coloringBtnToggle, manager->galleryBtnToggle,
                             manager->interactiveBtnToggle, manager->mypageBtnToggle};
    const std::array pressed{manager->pressedHomeBtn, manager->pressedColoringBtn, manager->pressedGalleryBtn,
                             manager->pressedInteractiveBtn, manager->pressedMypageBtn};
    std::vector<bool> shown;
    for (std::size_t i = 0; i < toggles.size(); ++i) shown.push_back(toggles[i]->image->sprite == pressed[i]);
    return shown;
  }

  Handle<TabbarManager> manager;
};

TEST_F(Tabbar, OnlyTheToggleThatTurnsOnRepaintsTheTabs) {
  manager->ActiveHomeTabbar();
  EXPECT_THAT(Pressed(), testing::ElementsAre(true, false, false, false, false));
  manager->galleryBtnToggle->SetIsOn(true);
  EXPECT_THAT(Pressed(), testing::ElementsAre(false, false, true, false, false));
  // Turning a toggle off by itself repaints nothing: the gallery keeps its pressed picture until
  // another tab turns on.
  manager->galleryBtnToggle->SetIsOn(false);
  EXPECT_THAT(Pressed(), testing::ElementsAre(false, false, true, false, false));
  manager->ActiveMyPageTabbar();
  EXPECT_THAT(Pressed(), testing::ElementsAre(false, false, false, false, true));
}

TEST_F(Tabbar, WithoutAnAdAreaTheRequestsForItDoNothing) {
  manager->isShowTabbarAdArea(true);
  manager->setTabbarSizeArea(720, 100);
  Object& area = Spawn([](Object&) {}, "adArea");
  manager->tabbarAdArea = area;
  manager->setTabbarSizeArea(720, 100);
  // Hiding comes after sizing, so the checks below also show that the area keeps its 720 by 100
  // once inactive.
  manager->isShowTabbarAdArea(false);
  EXPECT_EQ(area.Size(), Vec2(720, 100));
  EXPECT_FALSE(area.IsActive());
}

}  // namespace
}  // namespace screens
