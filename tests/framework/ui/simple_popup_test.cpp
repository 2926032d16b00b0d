/*
 * Checks the popup's fades, its buttons and its hold over the scene behind it. SetUp spawns the
 * popup manager together with a page holding a button named behind, and the callbacks from Noting
 * append names to pressed, so a test reads off which taps got through and in what order.
 */
#include "framework/ui/simple_popup.h"

#include "engine/ui/text.h"
#include "scenes/pieces/controls.h"
#include "scenes/simple_popup.h"
#include "support/engine_fixture.h"

namespace framework::SimplePopup {
namespace {

using namespace engine;

class SimplePopupTest : public support::EngineTest {
 protected:
  void SetUp() override {
    Relaunch();
    scenes::RegisterSimplePopup();
    Spawn([this](Object& object) {
      popup = object.Add<SimplePopupManager>();
      Object& page = scenes::Page(object, colors::white);
      scenes::RoundButton(page, "behind", "home", scenes::TopLeft(0, 0))
          .onClick.Subscribe(object, Noting("behind"));
    });
  }

  std::function<void()> Noting(std::string name) {
    return [this, name] { pressed.push_back(name); };
  }
  static float Alpha() { return Visible("SimplePopup").Require<CanvasGroup>().alpha; }
  void TapCentreOf(std::string_view name) {
    const Vec2 centre = Visible(name).WorldRect().Centre();
    // World y grows upwards and tap y downwards: on a screen 2000 high, a centre at 300 is tapped
    // at 1700.
    Do(fmt::format("tap {:.0f} {:.0f}", centre.x, config.screenSize.y - centre.y));
  }

  Handle<SimplePopupManager> popup;
  std::vector<std::string> pressed;
};

TEST_F(SimplePopupTest, BlocksTheSceneWhileShownAndAnswersOnlyBetweenItsFades) {
  popup->CreatePopup("Old");
  popup->AddButton("Old", Noting("old"));
  popup->ShowPopup();
  popup->CreatePopup("Sure?", colors::black, colors::white);
  popup->AddButton("Yes", Noting("yes"));
  popup->ShowPopup();
  // An alpha of 0.4 after 0.2 seconds means a fade of about 0.5; the tap that follows falls inside
  // it and is dropped.
  Wait(0.2f);
  EXPECT_NEAR(Alpha(), 0.4f, 0.05f);
  EXPECT_EQ(Visible("Panel").ChildCount(), 2);
  EXPECT_EQ(Visible("Message/Text").Require<Text>().text, "Sure?");
  TapCentreOf("Button");
  Wait(0.4f);
  TapCentreOf("behind");
  EXPECT_THAT(pressed, testing::IsEmpty());

  TapCentreOf("Button");
  // The second tap lands in the fade out, so yes is noted once.
  TapCentreOf("Button");
  Wait(0.5f);
  EXPECT_EQ(Alpha(), 0);
  TapCentreOf("behind");
  EXPECT_THAT(pressed, testing::ElementsAre("yes", "behind"));
}

TEST_F(SimplePopupTest, ShownAgainWhileFadingOutItEndsUpUsable) {
  popup->CreatePopup("Again");
  popup->AddButton("Yes", Noting("yes"));
  popup->HidePopup();
  Wait(0.2f);
  popup->ShowPopup();
  Wait(0.6f);
  EXPECT_EQ(Alpha(), 1);
  TapCentreOf("Button");
  EXPECT_THAT(pressed, testing::ElementsAre("yes"));
}

}  // namespace
}  // namespace framework::SimplePopup
