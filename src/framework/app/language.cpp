#include "framework/app/language.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace framework {

using namespace engine;

namespace {

constexpr auto languageKey = "contentsLanguage";
constexpr int notStored = -999;

// Both Chinese scripts are stored as plain Chinese.
SystemLanguage Store(SystemLanguage language) {
  if (LanguageCode::GetCode(language) == "zh") language = SystemLanguage::Chinese;
  Preferences().SetInt(languageKey, static_cast<int>(language));
  try {
    Preferences().Save();
  } catch (const std::runtime_error& error) {
    LogError("{}",
             error.what());  // The store tries again by itself, and a screen must still get its language.
  }
  return language;
}

}  // namespace

std::string LanguageCode::GetCode(SystemLanguage language) {
  if (language == SystemLanguage::Romanian) return "rm";
  const std::string_view code = IsoCode(language);
  return std::string(code.empty() || language == SystemLanguage::SerboCroatian ? "en" : code);
}

SystemLanguage ObLanguageManager::ContentsLanguage() {
  if (*contentslLanguage) return **contentslLanguage;
  const int stored = Preferences().GetInt(languageKey, notStored);
  return stored != notStored ? static_cast<SystemLanguage>(stored) : Store(UsableSystemLanguage());
}

void ObLanguageManager::SetContentsLanguage(SystemLanguage language) {
  if (!IsUsableLanguage(language)) {
    LogError("'{0}'은 설정할 수 있는 언어가 아닙니다.", LanguageName(language));
    return;
  }
  *contentslLanguage = Store(language);
}

std::string ObLanguageManager::GetLanguageCode(SystemLanguage language) {
  return LanguageCode::GetCode(language == SystemLanguage::Unknown ? Locale().language : language);
}

bool ObLanguageManager::IsUsableLanguage(SystemLanguage language) {
  return std::ranges::find(usableLanguages, language) != usableLanguages.end();
}

SystemLanguage ObLanguageManager::UsableSystemLanguage() {
  return IsUsableLanguage(Locale().language) ? Locale().language : defaltLanguage;
}

}  // namespace framework
