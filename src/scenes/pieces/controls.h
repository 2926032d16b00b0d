#pragma once

#include <string>
#include <string_view>

#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_field.h"
#include "scenes/pieces/surfaces.h"

// The pieces that a finger works. An icon is the name of a picture in Icons/.
namespace scenes {

// A disc with an icon, which is the button's image: ink on white, and white on any other face.
engine::Button& RoundButton(engine::Object& parent, std::string name, std::string_view icon,
                            const Place& place, engine::Color face = theme::white);

// A large round button with a word below it, for a row.
engine::Button& ActionButton(engine::Object& row, std::string name, std::string_view icon, engine::Color face,
                             std::string caption);

// A pill with a caption, its first child "label", and an icon before it unless that is empty. For the caption
// to be legible the face is white, a pale colour or one of the deep ones.
engine::Button& PillButton(engine::Object& parent, std::string name, const Place& place, std::string caption,
                           engine::Color face = theme::deepBerry, std::string_view icon = {});

// The bar atop a painting screen: home at the left, and undo, redo and reset in the middle.
struct HistoryBar {
  engine::Button& home;
  engine::Button& undo;
  engine::Button& redo;
  engine::Button& reset;
};
HistoryBar AddHistoryBar(engine::Object& page);
// The same for a screen that has fields of those names.
template <class Screen>
void AddHistoryBar(engine::Object& page, Screen& screen) {
  const HistoryBar bar = AddHistoryBar(page);
  screen.homeButton = bar.home;
  screen.undoButton = bar.undo;
  screen.redoButton = bar.redo;
  screen.resetButton = bar.reset;
}

engine::Toggle& CheckBox(engine::Object& parent, std::string name, const Place& place);
// The place's height is what a finger can hit; the track is thinner.
engine::Slider& SliderBar(engine::Object& parent, std::string name, const Place& place,
                          engine::Color color = theme::berry);
engine::TextField& InputBox(engine::Object& parent, std::string name, const Place& place, std::string hint);
// The list opens downwards, and is covered by whatever is added to the parent later.
engine::Dropdown& DropdownBox(engine::Object& parent, std::string name, const Place& place);

}  // namespace scenes
