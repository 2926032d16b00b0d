#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// One choice out of a list that opens on a click, as a child named "Dropdown List".
class Dropdown : public Selectable {
 public:
  Dropdown() { pressedScale = 1; }

  Event<int> onValueChanged;
  Handle<Text> caption;
  // The list holds "Viewport/Content", which gets one item for each option. An item has a Toggle on itself
  // and a Text on itself or below.
  Builder listTemplate;
  Builder itemTemplate;

  [[nodiscard]] const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  [[nodiscard]] int Value() const { return value_; }
  // An index outside the options is taken as the nearest one.
  void SetValue(int value);

  void Open();
  void Close();

  void OnPointerClick(const Touch& touch) override;

 private:
  void AddItem(Object& content, int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Object> blocker_;
  Handle<Object> list_;
};

}  // namespace engine
