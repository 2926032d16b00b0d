#pragma once

#include <array>
#include <string>

#include "device/sheet.h"
#include "engine/ui/text.h"

namespace device {

// Asks for a product of three digits, which a small child can neither work out nor hit by tapping about. A
// wrong answer brings a new question, and the third closes the gate.
class ParentalGate final : public Sheet {
 public:
  static constexpr auto path = "Device/ParentalGate";

  engine::Handle<engine::Text> question;
  engine::Handle<engine::Text> answer;
  engine::Handle<engine::Text> hint;
  std::array<engine::Handle<engine::Button>, 10> digitButtons;
  engine::Handle<engine::Button> eraseButton;
  engine::Handle<engine::Button> submitButton;

  [[nodiscard]] bool Succeeded() const { return succeeded_; }

  void Awake() override;
  // The keyboard works as well as the keypad.
  void Update() override;

 private:
  void Ask();
  void Enter(char digit);
  void Erase();
  void Submit();

  std::string solution_;
  int triesLeft_ = 3;
  bool succeeded_ = false;
};

}  // namespace device
