#include "screens/main_older/older_widgets.h"

#include "scenes/pieces/controls.h"
#include "scenes/pieces/surfaces.h"
#include "support/engine_fixture.h"

namespace screens::older {
namespace {

using namespace engine;
using namespace scenes;

// One canvas unit is one screen pixel here.
class OlderWidgets : public support::EngineTest {
 protected:
  OlderWidgets() { config.screenSize = {720, 1280}; }
};

// A vertical list on the first of two pages side by side hands a sideways swipe to the pages.
TEST_F(OlderWidgets, ASmartScrollViewHandsADragAcrossItsAxisToTheViewAroundIt) {
  Object& page = Page(Scenes().Current(), theme::cream);
  ScrollView& pages = Scroller(page, "pages", Whole(), Axis::Horizontal);
  MakeRow(*pages.content, 0).fitsContent = true;
  Object& first = pages.content->AddChild("first", Sized(720, 1280));
  pages.content->AddChild("second", Sized(720, 1280));
  auto& list = first.AddChild("list", Whole()).Add<SmartScrollView>();
  MakeColumn(AddScrollContent(list, Axis::Vertical), 0).fitsContent = true;
  for (int i = 0; i < 20; ++i) Box(*list.content, "row", Sized(0, 100), theme::blush);
  Frames();

  Do("drag 360 900 360 500\nwait 1");
  EXPECT_GT(list.Offset(), 100);
  EXPECT_EQ(pages.Offset(), 0);
  Do("drag 600 600 100 600\nwait 1");
  EXPECT_GT(pages.Offset(), 100);
  EXPECT_FALSE(list.isParentDrag);
}

// The break counts characters, so a Korean text is never cut inside a letter.
TEST_F(OlderWidgets, TheIntroTextBreaksAfterItsFirstCharacters) {
  struct Row {
    const char* text;
    int index;
    const char* expected;
  };
  for (const Row row : {Row{"Hello!Grown-ups", 6, "Hello!\nGrown-ups"},
                        Row{"보호자님, 안녕하세요!", 5, "보호자님,\n 안녕하세요!"}, Row{"가나", 2, "가나\n"},
                        Row{"가나", 3, "가나"}, Row{"가나", -1, "가나"}}) {
    SCOPED_TRACE(row.text);
    Object& object = Scenes().Current().AddChild("intro");
    auto& intro = object.Add<ModifiyText>();
    intro.myPageIntroTxt = object.Add<Text>();
    intro.myPageIntroTxt->text = row.text;
    intro.index = row.index;
    Frames();
    EXPECT_EQ(intro.myPageIntroTxt->text, row.expected);
  }
}

// On a screen of 1080 pixels the canvas is 720 units wide.
TEST_F(OlderWidgets, TheMyPageViewsTakeTheCanvasWidthLessTheirMargins) {
  config.screenSize = {1080, 1920};
  Relaunch();
  Object& page = Page(Scenes().Current(), theme::cream);
  const Object& myPage = page.Instantiate("mypage", [](Object& object) {
    auto& fitter = object.Add<MyPageUIManagerScript>();
    fitter.loginView = object.AddChild("login", Sized(100, 300));
    fitter.settingSoundView = object.AddChild("sound", Sized(100, 200));
  });
  EXPECT_EQ(myPage.Find("login")->Size(), Vec2(660, 300));
  EXPECT_EQ(myPage.Find("sound")->Size(), Vec2(660, 200));
}

}  // namespace
}  // namespace screens::older
