#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/storage/locale.h"
#include "engine/ui/dropdown.h"

namespace framework {

// Fills the dropdown on its object with the usable languages. A choice is noted, but not applied.
class DropdownContentsLanguage : public engine::Component, public engine::PressHandler {
 public:
  // The frame while the list is open and while it is closed.
  engine::SpritePtr onImage;
  engine::SpritePtr offImage;

  // The languages by option, and the option chosen.
  std::map<int, engine::SystemLanguage> dicLanguageInfo;
  int nSelectValue = 0;

  // As its own speakers write it.
  [[nodiscard]] static std::string_view GetLanguageName(engine::SystemLanguage language);

  void OnChangeValue(int id);
  // Gives every item of the open list the look of that name: "Highlighted", "Pressed", "Disabled" or
  // "Normal".
  void SendMessageChangeValue(std::string_view aniName);

  void OnEnable() override;
  void Start() override;
  void OnPointerClick(const engine::Touch& touch) override;

 private:
  engine::Handle<engine::Dropdown> languageDropDown;
  engine::Handle<engine::Image> image;
  std::vector<engine::Handle<engine::Object>> lstItem;
};

}  // namespace framework
