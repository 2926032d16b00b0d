/*
 * Turns a system locale name into a language and country, and a SystemLanguage into its name or
 * code. One table serves both directions: a cast enumerator indexes it, and a search by code
 * yields a position that is cast back. Table and enumeration must therefore keep the same order;
 * the assertion below compares only their lengths.
 */
#include "engine/storage/locale.h"

#include <algorithm>
#include <array>

#include "engine/core/ascii.h"

namespace engine {
namespace {

struct Language {
  std::string_view name;
  std::string_view code;
};

// In the order of SystemLanguage.
constexpr auto languages = std::to_array<Language>({
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sh"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh"},
    {"ChineseTraditional", "zh"},
    {"Unknown", ""},
});
static_assert(languages.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// An out-of-range number, such as a stored one, gives the last row, Unknown. A negative one turns
// into a huge size_t and ends there too.
const Language& Describe(SystemLanguage language) {
  return languages[std::min(static_cast<std::size_t>(language), languages.size() - 1)];
}

// Codes that the table lacks or shares between rows are settled first. The search then takes the
// first match, so "zh" without a country is Chinese, while "zh" with "HK" is ChineseTraditional.
SystemLanguage Identify(std::string_view code, std::string_view country) {
  using enum SystemLanguage;
  if (code == "zh" && !country.empty()) {
    return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
  }
  if (code == "nb" || code == "nn") return Norwegian;
  if (code == "sr" || code == "hr" || code == "bs") return SerboCroatian;
  const auto found = std::ranges::find(languages, code, &Language::code);
  return found == languages.end() ? Unknown : static_cast<SystemLanguage>(found - languages.begin());
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) { return Describe(language).name; }

std::string_view IsoCode(SystemLanguage language) { return Describe(language).code; }

LocaleFacts LocaleFacts::Parse(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  // The encoding has to be cut off first, so that "C.UTF-8" also counts as "C".
  if (name.empty() || name == "C" || name == "POSIX") name = "en_US";

  LocaleFacts facts;
  const std::size_t split = name.find_first_of("_-");
  facts.languageCode = AsciiLowered(name.substr(0, split));
  if (split != std::string_view::npos) facts.countryCode = AsciiUppered(name.substr(split + 1));
  // Identify compares case-sensitively, so it gets the already lowered and uppered codes: "KO-kr"
  // arrives as "ko" and "KR".
  facts.language = Identify(facts.languageCode, facts.countryCode);
  return facts;
}

}  // namespace engine
