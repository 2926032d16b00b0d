#include "framework/app/localized_widgets.h"

#include "engine/storage/translations.h"
#include "engine/ui/text.h"
#include "framework/app/language.h"
#include "framework/app/ob_list_data_manager.h"
#include "framework/app/ob_resource_loader.h"

namespace framework {

using namespace engine;

namespace {

std::string WithBreaksAs(std::string_view text, std::string_view replacement) {
  constexpr std::string_view mark = "#n";
  std::string result;
  for (auto at = text.find(mark); at != text.npos; at = text.find(mark)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + mark.size());
  }
  return result.append(text);
}

}  // namespace

void TextUtility::OnEnable() {
  const int size = Locale().language == SystemLanguage::Korean ? ko_textSize : en_textSize;
  Owner().Require<Text>().fontSize = static_cast<float>(size);
}

void UIColoringLocalizationComponets::SetLocalization() {
  m_resourcesTypes == LocResourcesTypes::TEXT ? LocalizeText() : LocalizeImage();
}

void UIColoringLocalizationComponets::OnEnable() {
  m_systemLanguage = ObLanguageManager::UsableSystemLanguage();
  SetLocalization();
}

void UIColoringLocalizationComponets::LocalizeText() {
  if (m_txtLocKey.empty()) {
    LogError("[Error] {0}'s txt localization key is wrong or empty : {1}", Owner().name, m_txtLocKey);
    return;
  }
  auto* widget = Owner().Get<Text>();
  if (!widget) {
    LogError("[Error] {0}'s text component is null", Owner().name);
    return;
  }
  const std::string translation = Translate(m_txtLocKey);
  LogInfo("[Debug] {0} : {1}", Owner().name, translation);
  const bool isOneLine = disaleNewLine || (isMandaraBtn && m_systemLanguage == SystemLanguage::English);
  widget->text = WithBreaksAs(translation, isOneLine ? "" : "\n");
}

void UIColoringLocalizationComponets::LocalizeImage() {
  auto* widget = Owner().Get<Image>();
  if (!widget) {
    LogError("[Error] {0}'s image component is null", Owner().name);
    return;
  }
  // A failed search leaves no sprite, and so no name to search by the next time.
  if (!widget->sprite) return;
  widget->sprite = ObResourceLoader::Load<const Sprite>(
      ObListDataManager::GetResourceCommonBasePath(ResourceTypes::IMAGES) + widget->sprite->name,
      m_systemLanguage);
}

}  // namespace framework
