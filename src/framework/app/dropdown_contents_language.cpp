/*
 * Offers the usable languages in a dropdown and records which option is chosen. Start() builds the
 * options and the index-to-language map together, so an option's number leads to its language. A
 * click opens the list, collects its items and highlights the chosen one; a change of value
 * restores the closed frame.
 */
#include "framework/app/dropdown_contents_language.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/app/language.h"

namespace framework {

using namespace engine;
using enum SystemLanguage;

namespace {

void ShowLook(const Object& item, std::string_view look) {
  const auto& toggle = item.Require<Toggle>();
  if (!toggle.image) return;
  const SpriteState& sprites = toggle.spriteState;
  // Any other name, "Normal" included, clears the override, so the image shows its own sprite
  // again.
  toggle.image->overrideSprite = look == "Highlighted" ? sprites.selected
                                 : look == "Pressed"   ? sprites.pressed
                                 : look == "Disabled"  ? sprites.disabled
                                                       : nullptr;
}

}  // namespace

std::string_view DropdownContentsLanguage::GetLanguageName(SystemLanguage language) {
  static const std::map<SystemLanguage, std::string_view> names{
      {Chinese, "中文"},
      {ChineseSimplified, "中文"},
      {ChineseTraditional, "中文"},
      {Indonesian, "Bahasa Indonesia"},
      {Japanese, "日本語"},
      {Korean, "한국어"},
      {Portuguese, "Português"},
      {Russian, "Русский"},
      {Spanish, "Español"},
  };
  // A language missing from the table is shown as English.
  return names.contains(language) ? names.at(language) : "English";
}

void DropdownContentsLanguage::OnChangeValue(int id) {
  image->sprite = offImage;
  nSelectValue = id;
}

void DropdownContentsLanguage::SendMessageChangeValue(std::string_view aniName) {
  for (const auto& item : lstItem) {
    // Handles collected at the last click may be empty by now, once their items are gone.
    if (item) ShowLook(*item, aniName);
  }
}

void DropdownContentsLanguage::OnEnable() {
  image = Owner().Require<Image>();
  image->sprite = offImage;
}

void DropdownContentsLanguage::Start() {
  const SystemLanguage current = ObLanguageManager::ContentsLanguage();
  LogInfo("langCode{}", LanguageName(current));

  // Stays -1 if the current language is not among the options.
  nSelectValue = -1;
  std::vector<std::string> options;
  for (const SystemLanguage language : ObLanguageManager::usableLanguages) {
    // Both would show the same name as Chinese.
    if (language == ChineseSimplified || language == ChineseTraditional) continue;
    // Counts the options added, not the languages visited, so skipped ones leave no gap: Korean,
    // ChineseSimplified, Japanese get 0, none and 1.
    const int index = static_cast<int>(options.size());
    dicLanguageInfo[index] = language;
    if (language == current) nSelectValue = index;
    options.emplace_back(GetLanguageName(language));
  }
  // This extra option has no entry in dicLanguageInfo.
  options.emplace_back();
  LogInfo("nSelectValue : {}", nSelectValue);

  languageDropDown = Owner().Require<Dropdown>();
  languageDropDown->SetOptions(std::move(options));
  languageDropDown->SetValue(nSelectValue);
  // Subscribed after SetValue, so setting the first value does not reach OnChangeValue.
  languageDropDown->onValueChanged.Subscribe(*this, &DropdownContentsLanguage::OnChangeValue);
}

void DropdownContentsLanguage::OnPointerClick(const Touch& /*touch*/) {
  // Before Start() has run, the handle is still empty.
  if (!languageDropDown || !languageDropDown->IsInteractable()) return;
  languageDropDown->Open();  // The dropdown may hear of the click after this component.
  image->sprite = onImage;

  // The last item is the empty option.
  const Handle<Object> content = Owner().Find("Dropdown List/Viewport/Content");
  // The items belong to the list just opened, so those of an earlier opening are dropped.
  lstItem.clear();
  for (int index = 0; index < content->ChildCount() - 1; ++index) lstItem.emplace_back(content->Child(index));
  // Guards against -1 and against an index beyond the items found.
  if (nSelectValue >= 0 && nSelectValue < std::ssize(lstItem))
    ShowLook(*lstItem[nSelectValue], "Highlighted");
}

}  // namespace framework
