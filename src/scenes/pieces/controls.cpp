/*
 * Composes each control from a child object, a surface, a behaviour component and the parts that
 * show its state. The component is then pointed at those parts and returned, so the caller can
 * subscribe to it or adjust it. Larger pieces reuse smaller ones: the history bar and the action
 * button are made of round buttons. A dropdown's list and items are handed over as functions and
 * not built here.
 */
#include "scenes/pieces/controls.h"

namespace scenes {

using namespace engine;

namespace {

const TextStyle fieldText{.align = TextAlign::Left};

Color InkOn(Color face) {
  const float lightness = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b;
  return lightness > 0.7f ? theme::ink : theme::white;
}

void MakeField(Object& object) {
  auto& ground = object.Add<Shape>();
  ground.cornerRadius = 24;
  auto& outline = object.Add<Shape>();
  outline.color = theme::grape.WithAlpha(0.5f);
  outline.cornerRadius = ground.cornerRadius;
  outline.rim = 3;
}

void BuildDropdownList(Object& list) {
  // Anchored along the bottom edge of the parent with the pivot at its own top, so the list is as
  // wide as the box and hangs 8 below it.
  list.transform = {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 1}, .position = {0, -8}};
  MakeRaised(list, theme::white, 24);
  Object& viewport = list.AddChild("Viewport");
  for (Object* part : {&list, &viewport, &viewport.AddChild("Content")})
    MakeColumn(*part, 0).fitsContent = true;
}

void BuildDropdownItem(Object& item) {
  item.transform = Sized(0, theme::target);
  // The highlight is added before the label so that the text lies over it.
  item.Add<Toggle>().checkmark = Box(item, "chosen", Whole(8), theme::blush, 18).Owner();
  Label(item, "label", Inset({28, 28}), "", fieldText);
}

}  // namespace

Button& RoundButton(Object& parent, std::string name, std::string_view icon, const Place& place, Color face) {
  Object& object = parent.AddChild(std::move(name), place);
  MakeRaised(object, face, theme::round);
  auto& button = object.Add<Button>();
  // The icon spans 58% of the disc at any size. Its corners lie 0.41 of the diameter from the
  // centre, inside the 0.5 of the edge.
  button.image = Icon(object, {.anchorMin = Vec2(0.21f), .anchorMax = Vec2(0.79f)}, icon, InkOn(face));
  return button;
}

Button& ActionButton(Object& row, std::string name, std::string_view icon, Color face, std::string caption) {
  constexpr float diameter = 136;
  // Copies the name, so it must come before the next line moves it away. The disc takes 136 of the
  // height of 196 and the caption 40, which leaves a gap of 20.
  Object& action = row.AddChild(name + "Action", Sized(diameter + 28, diameter + 60));
  Button& button = RoundButton(action, std::move(name), icon, Top(0, Vec2(diameter)), face);
  Label(action, "caption", BottomStrip(40), std::move(caption)).wraps = false;
  return button;
}

Button& PillButton(Object& parent, std::string name, const Place& place, std::string caption, Color face,
                   std::string_view icon) {
  Object& object = parent.AddChild(std::move(name), place);
  MakeRaised(object, face, theme::round);
  auto& button = object.Add<Button>();
  button.pressedScale = 0.95f;
  // The icon runs from 28 to 72, so the caption starts at 76 to clear it.
  const Padding margins{icon.empty() ? 20.0f : 76.0f, 20, 4, 4};
  Label(object, "label", Inset(margins), std::move(caption), {theme::buttonSize, InkOn(face)});
  if (!icon.empty()) button.image = Icon(object, Left(28, {44, 44}), icon, InkOn(face));
  return button;
}

HistoryBar AddHistoryBar(Object& page) {
  Button& home = RoundButton(page, "homeButton", "home", TopLeft(22, 18));
  Object& middle = Row(page, "history", Top(18, {320, theme::target}), 18);
  const Place place = Sized(theme::target, theme::target);
  // Braces evaluate from left to right, which puts undo, redo and reset into the row in that
  // order; the arguments of a function call would not promise it.
  return {home, RoundButton(middle, "undoButton", "undo", place),
          RoundButton(middle, "redoButton", "redo", place),
          RoundButton(middle, "resetButton", "trash", place)};
}

Toggle& CheckBox(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name), place);
  Object& box = Box(object, "box", Centred(60, 60), theme::white, 18).Owner();
  Box(box, "outline", Whole(), theme::softInk, 18).rim = 4;
  auto& toggle = object.Add<Toggle>();
  toggle.checkmark = Box(box, "checkmark", Whole(), theme::leaf, 18).Owner();
  Icon(*toggle.checkmark, Whole(8), "check", theme::white);
  // Done once the checkmark is assigned, so the box starts empty without telling any listener.
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

Slider& SliderBar(Object& parent, std::string name, const Place& place, Color color) {
  constexpr float knobSize = 54;
  auto& slider = parent.AddChild(std::move(name), place).Add<Slider>();
  // The track is one knob narrower than the place, so the knob stays inside at both ends: in a
  // place 400 wide the track runs from 27 to 373.
  const Place across{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {-knobSize, 16}};
  Object& track = Box(slider.Owner(), "track", across, theme::sand, theme::round).Owner();
  slider.fill = Box(track, "fill", Whole(), color, theme::round).Owner();
  slider.knob = MakeRaised(track.AddChild("knob", Centred(knobSize, knobSize)), color, theme::round).Owner();
  Box(*slider.knob, "centre", Whole(7), theme::white, theme::round);
  return slider;
}

TextField& InputBox(Object& parent, std::string name, const Place& place, std::string hint) {
  Object& object = parent.AddChild(std::move(name), place);
  MakeField(object);
  auto& field = object.Add<TextField>();
  const TextStyle hintText{.color = theme::softInk, .align = TextAlign::Left};
  // The hint starts 4 further right than the text, which leaves room for the caret, 3 wide, at the
  // text's left edge.
  field.placeholder = Label(object, "hint", Inset({32, 28}), std::move(hint), hintText).Owner();
  field.label = Label(object, "text", Inset({28, 28}), "", fieldText);
  field.label->wraps = false;
  field.caret = Box(field.label->Owner(), "caret", Left(0, {3, 38}), theme::berry).Owner();
  // The text stays on one line, so whatever is longer than the box is cut off here.
  object.Add<Clip>();
  return field;
}

Dropdown& DropdownBox(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name), place);
  MakeField(object);
  auto& dropdown = object.Add<Dropdown>();
  // The right margin of 72 keeps the caption clear of the chevron, which reaches 60 in from that
  // edge.
  dropdown.caption = Label(object, "label", Inset({28, 72}), "", fieldText);
  dropdown.image = Icon(object, Right(24, {36, 36}), "chevron-down");
  dropdown.listTemplate = BuildDropdownList;
  dropdown.itemTemplate = BuildDropdownItem;
  return dropdown;
}

}  // namespace scenes
