/*
 * Drives the widgets with simulated fingers, keys and a mouse wheel and checks what they report
 * and where they come to rest. Input goes in directly through Input() and Mouse or as text
 * commands through Do, which finds widgets by name or by position. NotingButton and the handlers
 * in the tests write to heard, whose order the expectations check. SetUp makes the page that most
 * widgets are placed on.
 */
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/window/mouse.h"
#include "scenes/pieces/controls.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace scenes;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// One canvas unit is one screen pixel here.
class Widgets : public support::EngineTest {
 protected:
  // Set in the constructor, so that the size is already there when the base's SetUp runs.
  Widgets() { config.screenSize = {720, 1280}; }

  void SetUp() override {
    EngineTest::SetUp();
    page = Page(Scenes().Current(), theme::cream);
  }

  Button& NotingButton(Object& parent, const std::string& name, const Place& place) {
    Button& button = RoundButton(parent, name, "star", place);
    // The name is copied into the handler, which is called long after this method has returned.
    button.onClick.Subscribe(button, [this, name] { heard.push_back(name); });
    return button;
  }

  // Twenty rows of 100 in a view 1000 high.
  ScrollView& List() {
    ScrollView& view = Scroller(*page, "list", TopStrip(1000), Axis::Vertical);
    MakeColumn(*view.content, 0).fitsContent = true;
    for (int i = 0; i < 20; ++i) NotingButton(*view.content, "row-" + std::to_string(i), Sized(0, 100));
    // Lets the layout run once, so that the rows have their places before a test touches them. The
    // content is then 2000 high and can scroll by 1000.
    Frames();
    return view;
  }

  Handle<Object> page;
  std::vector<std::string> heard;
};

// All five events are given before the first frame, and the queue spreads them out: the press,
// both moves as one of 20 pixels, the release, and then the second press, which has to wait its
// turn although the finger is the same.
TEST_F(Widgets, TouchShowsEachPhaseForAFrameHoweverFastItWas) {
  Input().Press(7, {10, 10});
  Input().Move(7, {20, 10});
  Input().Move(7, {30, 10});
  Input().Release(7);
  Input().Press(7, {50, 50});
  std::vector<TouchPhase> phases;
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    ASSERT_EQ(Input().TouchCount(), 1);
    phases.push_back(Input().Touches()[0].phase);
    EXPECT_EQ(Input().Touches()[0].deltaPosition.x, frame == 1 ? 20 : 0);
  }
  using enum TouchPhase;
  EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Began, Stationary));
}

TEST_F(Widgets, ButtonClicksOnlyWhenUsableUncoveredAndReleasedInside) {
  Button& button = NotingButton(*page, "button", TopLeft(0, 0));
  // The press lands on the button but is released far outside it, so it is no click.
  Do("drag 40 40 400 400");
  button.interactable = false;
  Do("tap button");
  button.interactable = true;
  Object& cover = MakeBackdrop(MakeCanvas(Scenes().Current().AddChild("cover"), 1).Owner()).Owner();
  // A tap at a position simply hits the cover. A tap by name fails instead, because the driver
  // notices that something lies over its target.
  Do("tap 40 40");
  EXPECT_THAT([&] { Do("tap button"); }, ThrowsMessage<std::exception>(HasSubstr("cover covers it")));
  EXPECT_THAT(heard, IsEmpty());

  cover.Add<CanvasGroup>().blocksRaycasts = false;
  Do("tap button");
  EXPECT_THAT(heard, ElementsAre("button"));
}

// The driver's own fingers run no frame, so that a press can be timed to the frame.
TEST_F(Widgets, AFingerOfTheDriverLandsAndLiftsInTheFramesAfterItsCommands) {
  NotingButton(*page, "button", TopLeft(0, 0));
  Do("touch 3 button");
  EXPECT_EQ(Input().TouchCount(), 0);
  // The wait lasts one frame, in which finger 3 lands. The two commands after it take effect only
  // in the next frame, so nothing has been clicked yet.
  Do("wait 0.016667\ntouch 4 600 600\nlift 3");
  EXPECT_THAT(heard, IsEmpty());
  Do("wait 0.016667");
  EXPECT_THAT(heard, ElementsAre("button"));
  // Finger 3 still counts in the frame in which it lifts, beside finger 4, which has just landed.
  EXPECT_EQ(Input().TouchCount(), 2);
  EXPECT_THAT([&] { Do("touch 5 nothing"); },
              ThrowsMessage<std::exception>(HasSubstr("cannot touch nothing")));
}

TEST_F(Widgets, OnlyTheTopmostModalHearsTheBackKey) {
  // The top modal is made first, so it is the canvas order and not the order of making that
  // decides.
  for (const auto& [name, order] : {std::pair("top", 2), std::pair("below", 1)}) {
    Modal& modal = MakeBackdrop(MakeCanvas(Scenes().Current().AddChild(name), order).Owner());
    modal.backPressed.Subscribe(modal, [this, &modal] { heard.push_back(modal.Owner().name); });
  }
  Input().Hit(Key::Back);
  Frames();
  EXPECT_THAT(heard, ElementsAre("top"));
  EXPECT_FALSE(Input().WasHit(Key::Back));
}

TEST_F(Widgets, GroupReportsOffBeforeOnAndOnAgainForARepeatedTap) {
  Object& row = Row(*page, "row", Whole(), 20);
  auto& group = row.Add<ToggleGroup>();
  for (const std::string name : {"a", "b"}) {
    Toggle& toggle = CheckBox(row, name, Sized(88, 88));
    toggle.group = group;
    toggle.onValueChanged.Subscribe(toggle,
                                    [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
  }
  // The tap on b first switches a off, then b on. The second tap on b leaves it on and reports
  // that again.
  Do("tap a\ntap b\ntap b");
  EXPECT_THAT(heard, ElementsAre("a on", "a off", "b on", "b on"));
  EXPECT_FALSE(IsVisible("a/box/checkmark"));
  EXPECT_TRUE(IsVisible("b/box/checkmark"));
}

TEST_F(Widgets, DragScrollsTheListInsteadOfClickingAndGlidesOn) {
  ScrollView& view = List();
  Do("drag 360 790 360 710");
  const float atRelease = view.Offset();
  Wait(3);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_GT(view.Offset(), atRelease + 20);

  Do("tap 360 1100\ntap row-19");  // The first lies below the view, over a row that is clipped away.
  EXPECT_THAT(heard, ElementsAre("row-19"));
}

TEST_F(Widgets, ListSpringsBackFromBeyondItsEndAndRestsOnPages) {
  ScrollView& view = List();
  Do("drag 360 100 360 900");
  // The finger went 800 down from the start of the list, so the offset is pulled below 0 before it
  // springs back.
  EXPECT_LT(view.Offset(), -50);
  Wait(1);
  EXPECT_EQ(view.Offset(), 0);

  view.pageLength = 500;
  // A drag of 220 is less than half a page, and rounding that alone would go back to 0; the list
  // must therefore carry on in the direction of the drag to rest at 500.
  Do("drag 360 900 360 680\nwait 1");
  EXPECT_EQ(view.Offset(), 500);
}

TEST_F(Widgets, SliderFollowsTheFingerWithinItsRange) {
  Slider& slider = SliderBar(*page, "slider", TopStrip(88));
  slider.minValue = 1;
  slider.maxValue = 3;
  Do("tap slider");
  EXPECT_THAT(slider.Value(), FloatNear(2, 0.01f));
  // The finger leaves the 88 high strip on its way down, but the slider it pressed keeps following
  // it and ends at exactly the greatest value.
  Do("drag 360 40 719 600");
  EXPECT_EQ(slider.Value(), 3);
}

// Two cells and a gap take 300 + 20 + 300 = 620 of 720, which leaves 50 on each side; a third
// would need 940. The second row starts at 30 + 200 + 10 = 240, and the height is 240 + 200 + 5 =
// 445. The hidden child takes no cell, so b stands next to a, while c keeps to the left of its
// row.
TEST_F(Widgets, GridCentresItsCellsAndSkipsInactiveChildren) {
  auto& grid = page->AddChild("grid", TopStrip(0)).Add<GridLayout>();
  grid.cellSize = {300, 200};
  grid.spacing = {20, 10};
  grid.padding = {.top = 30, .bottom = 5};
  for (const char* name : {"a", "hidden", "b", "c"}) grid.Owner().AddChild(name);
  grid.Owner().Find("hidden")->SetActive(false);
  Frames();
  EXPECT_THAT(Do("tree"), HasSubstr("Canvas/grid 0,0 720x445\nCanvas/grid/a 50,30 300x200\n"
                                    "Canvas/grid/b 370,30 300x200\nCanvas/grid/c 50,240 300x200\n"));
}

TEST_F(Widgets, FieldTakesKeysWhileSelectedAndHidesAPassword) {
  TextField& name = InputBox(*page, "name", TopStrip(88), "");
  TextField& secret = InputBox(*page, "secret", TopStrip(88, 100), "");
  name.next = secret;
  secret.isPassword = true;
  // Nothing is selected when "lost" is typed, so it reaches neither field. Backspace then takes
  // away a whole character, not one of its bytes, and Tab moves on to the field set as next.
  Do("type lost\ntap name\ntype 가나");
  Input().Hit(Key::Backspace);
  Input().Hit(Key::Tab);
  Input().Type("pw");
  Frames(4);
  EXPECT_EQ(name.text, "가");
  EXPECT_EQ(secret.text, "pw");
  EXPECT_EQ(secret.label->text, "••");
}

TEST_F(Widgets, DropdownTakesAChoiceOrClosesOnATapBeside) {
  Dropdown& dropdown = DropdownBox(*page, "choice", TopStrip(88));
  dropdown.SetOptions({"one", "two"});
  // Items are numbered from 0, so Item 1 is "two". The last tap falls beside the open list and
  // closes it without changing the choice.
  Do("tap choice\ntap Item 1\ntap choice\ntap 360 1200");
  EXPECT_EQ(dropdown.caption->text, "two");
  EXPECT_FALSE(IsVisible("Dropdown List"));
}

TEST_F(Widgets, WheelPinchesOverAColliderAndScrollsElsewhere) {
  ScrollView& view = List();
  page->AddChild("board", BottomStrip(280)).Add<MeshCollider>();
  Mouse mouse;
  mouse.MoveTo({360, 800});
  mouse.Roll(-1);
  Wait(1);
  EXPECT_GT(view.Offset(), 100);

  // Positions given to the mouse count from the bottom, unlike those in the driver's commands, so
  // 140 is the middle of the board. It is also only 5 pixels from the right edge, and yet both
  // fingers of the pinch must land on the collider.
  mouse.MoveTo({715, 140});
  mouse.Roll(1);
  std::vector<float> distances;
  for (int frame = 0; frame < 20; ++frame) {
    mouse.Update();
    Frames();
    // Skips the frames before the two fingers land and after they have lifted.
    if (Input().TouchCount() != 2) continue;
    for (const Touch& touch : Input().Touches()) EXPECT_TRUE(MainCamera().Raycast(touch.position));
    distances.push_back(glm::distance(Input().Touches()[0].position, Input().Touches()[1].position));
  }
  // Ends the test here if no pinch was seen, since front and back must not be called on an empty
  // vector.
  ASSERT_FALSE(distances.empty());
  EXPECT_GT(distances.back(), distances.front() + 50);
  EXPECT_EQ(Input().TouchCount(), 0);
}

}  // namespace
}  // namespace engine
