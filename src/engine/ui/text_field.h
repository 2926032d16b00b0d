#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// One line of typed text. It takes the keys while it is the selected control.
class TextField : public Selectable {
 public:
  TextField() { pressedScale = 1; }

  std::string text;
  bool isPassword = false;
  std::size_t maxBytes = 254;
  Event<> onSubmit;

  Handle<Text> label;
  // Active while the field is empty.
  Handle<Object> placeholder;
  // A child of the label, active while the field takes the keys and kept at the end of the text.
  Handle<Object> caret;
  // Where the tab key leads, and the enter key instead of submitting.
  Handle<TextField> next;

  void Update() override;

 private:
  void TakeKeys();
  void Show();
};

}  // namespace engine
