/*
 * Puts a multiplication to the user and closes on a right answer or when the tries run out. Keypad
 * and keyboard both go through Enter, Erase and Submit, which work on the answer's text; Ask sets
 * the question and its solution together.
 */
#include "device/accounts/parental_gate.h"

#include <fmt/format.h>

#include "device/random.h"
#include "engine/storage/translations.h"

namespace device {

using namespace engine;

namespace {

// More than a solution has, so that tapping on runs past it.
constexpr std::size_t longestAnswer = 5;

}  // namespace

void ParentalGate::Awake() {
  Sheet::Awake();
  // Buttons get their digits by position, so the array must run from 0 to 9.
  for (char digit = '0'; const auto& button : digitButtons) {
    button->onClick.Subscribe(*this, std::bind_front(&ParentalGate::Enter, this, digit++));
  }
  eraseButton->onClick.Subscribe(*this, &ParentalGate::Erase);
  submitButton->onClick.Subscribe(*this, &ParentalGate::Submit);
  Ask();
}

void ParentalGate::Update() {
  // Digits come before Enter, so a digit and Enter in the same frame are judged together.
  for (const char typed : Input().TakeTypedText()) {
    if (typed >= '0' && typed <= '9') Enter(typed);
  }
  if (Input().Take(Key::Backspace)) Erase();
  if (Input().Take(Key::Enter)) Submit();
}

void ParentalGate::Ask() {
  // Products lie between 22 × 6 = 132 and 59 × 9 = 531, so they have three digits.
  const int first = 10 * RandomBetween(2, 5) + RandomBetween(2, 9);
  const int second = RandomBetween(6, 9);
  question->text = fmt::format("{} × {} =", first, second);
  solution_ = std::to_string(first * second);
  answer->text.clear();
}

void ParentalGate::Enter(char digit) {
  if (answer->text.size() < longestAnswer) answer->text += digit;
}

void ParentalGate::Erase() {
  if (!answer->text.empty()) answer->text.pop_back();
}

void ParentalGate::Submit() {
  // An empty answer costs no try.
  if (answer->text.empty()) return;
  // Compared as text, so "0132" does not match "132".
  succeeded_ = answer->text == solution_;
  if (succeeded_ || --triesLeft_ == 0) return Close();
  hint->text = Translate("gate_wrong");
  Ask();
}

}  // namespace device
