/*
 * Keeps a chosen index within a set of options and builds a pop-up list of them on demand. Picking
 * an item goes through the same setter as outside callers, then closes the list.
 */
#include "engine/ui/dropdown.h"

#include "engine/screen.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  SetValue(value_);
}

void Dropdown::SetValue(int value) {
  // The outer max makes the index 0 when there are no options, where the inner min gives -1.
  value = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
  if (caption) caption->text = options_.empty() ? "" : options_[value];
  if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

void Dropdown::Open() {
  if (list_) return;
  // A tap anywhere beside the list closes it.
  const Vec2 screenInUnits = Vec2(Screen().Size()) / Owner().LocalToWorld().Scale();
  // Added before the list, so that the list lies over it and gets its own taps.
  blocker_ = Owner().AddChild("Blocker", {.sizeDelta = screenInUnits * 2.0f});
  blocker_->Add<Button>().onClick.Subscribe(*this, &Dropdown::Close);

  list_ = Owner().Instantiate("Dropdown List", listTemplate);
  const Handle<Object> content = list_->Find("Viewport/Content");
  for (int index = 0; index < std::ssize(options_); ++index) AddItem(*content, index);
}

void Dropdown::Close() {
  if (!list_) return;
  blocker_->Destroy();
  list_->Destroy();
}

void Dropdown::OnPointerClick(const Touch&) {
  if (IsInteractable()) Open();
}

void Dropdown::AddItem(Object& content, int index) {
  Object& item = content.Instantiate("Item " + std::to_string(index), itemTemplate);
  item.GetAllInChildren<Text>().at(0)->text = options_[index];
  auto& toggle = item.Require<Toggle>();
  // Notifying here would run the handler below and close the list while it is being filled.
  toggle.SetIsOnWithoutNotify(index == value_);
  toggle.onValueChanged.Subscribe(*this, [this, index](bool) {
    SetValue(index);
    Close();
  });
}

}  // namespace engine
