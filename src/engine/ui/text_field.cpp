/*
 * Each update takes the typed keys if the field is selected and usable, then sets the label,
 * placeholder and caret from the text, so a text set by other code shows too.
 */
#include "engine/ui/text_field.h"

namespace engine {
namespace {

// In UTF-8 the later bytes of a character all start with the bits 10, so a two-byte é counts once
// and becomes one dot.
bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

std::string Dots(const std::string& text) {
  std::string dots;
  for (auto count = std::ranges::count_if(text, StartsCharacter); count > 0; --count) dots += "•";
  return dots;
}

}  // namespace

void TextField::Update() {
  if (IsSelected() && IsInteractable()) TakeKeys();
  Show();
}

void TextField::TakeKeys() {
  const std::string typed = Input().TakeTypedText();
  // Input that would pass the limit is dropped whole, so that no character is cut in two.
  if (text.size() + typed.size() <= maxBytes) text += typed;

  if (Input().Take(Key::Backspace)) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  const bool entered = Input().Take(Key::Enter);
  // Tab is taken only when there is a next field and enter was not pressed.
  if (next && (entered || Input().Take(Key::Tab))) {
    next->Select();
  } else if (entered) {
    onSubmit.Raise();
  }
}

void TextField::Show() {
  label->text = isPassword ? Dots(text) : text;
  if (placeholder) placeholder->SetActive(text.empty());
  if (!caret) return;
  caret->SetActive(IsSelected());
  caret->transform.position.x = std::min(label->PreferredWidth(), label->Owner().Size().x);
}

}  // namespace engine
