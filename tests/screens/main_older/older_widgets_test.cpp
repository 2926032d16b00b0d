#include "screens/main_older/older_widgets.h"

#include "scenes/pieces/controls.h"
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

}  // namespace
}  // namespace screens::older
