#pragma once

#include <string>
#include <string_view>

namespace engine {

// The numbers are stored in the preferences, so the order is fixed.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// The enumerator's name, for messages.
[[nodiscard]] std::string_view LanguageName(SystemLanguage language);
// The language's ISO 639-1 code; empty for an unknown one.
[[nodiscard]] std::string_view IsoCode(SystemLanguage language);

// The user's language and country.
struct LocaleFacts {
  // Reads "ko_KR", "ko-KR", "ko_KR.UTF-8" or "ko". "C", "POSIX" and nothing at all are American English.
  [[nodiscard]] static LocaleFacts Parse(std::string_view name);

  std::string languageCode;  // "ko"
  std::string countryCode;   // "KR", or empty
  SystemLanguage language = SystemLanguage::Unknown;
};

const LocaleFacts& Locale();

}  // namespace engine
