/*
 * Checks that the language follows the locale's name, with English where a text has no
 * translation, and that the installed translation files are complete. The first test relaunches
 * for each locale, as the name is read at the start; the second only reads the files.
 */
#include "engine/storage/translations.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/storage/files.h"
#include "engine/storage/locale.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using TranslationsTest = support::EngineTest;

TEST_F(TranslationsTest, FollowTheLocaleAndFallBackToEnglish) {
  using enum SystemLanguage;
  // A missing country stays empty, C counts as American English, and case and hyphen do not
  // matter. An unknown language still keeps its country.
  const std::tuple<const char*, SystemLanguage, const char*, const char*> locales[] = {
      {"ko_KR.UTF-8", Korean, "KR", "폼베리 색칠놀이"},
      {"ko", Korean, "", "폼베리 색칠놀이"},
      {"C.UTF-8", English, "US", "Pomberry Coloring"},
      {"zh-tw", ChineseTraditional, "TW", "Pomberry Coloring"},
      {"tlh_KR", Unknown, "KR", "Pomberry Coloring"},
  };
  for (const auto& [name, language, country, appName] : locales) {
    SCOPED_TRACE(name);
    config.locale = name;
    Relaunch();
    EXPECT_EQ(Locale().language, language);
    EXPECT_EQ(Locale().countryCode, country);
    EXPECT_EQ(Translations().AppName(), appName);
  }
  EXPECT_EQ(Translate("no_such_key"), "no_such_key");
  EXPECT_THAT(LogText(), testing::HasSubstr("no_such_key"));
}

TEST(TranslationFiles, EveryKeyHasBothLanguagesAndOneHome) {
  std::set<std::string> seen;
  for (const auto& file : std::filesystem::directory_iterator(InstalledAssetFolder() / "translations")) {
    const auto texts = nlohmann::json::parse(ReadFile(file).value());
    for (const auto& [key, byLanguage] : texts.items()) {
      SCOPED_TRACE(file.path().filename().string() + ": " + key);
      // One set serves all files, so a key in two of them fails here. A key repeated within a file
      // goes unseen, because the parsed object holds it once.
      EXPECT_TRUE(seen.insert(key).second) << "is also in another file";
      // A language that is missing reads as an empty text and so fails like an empty one.
      for (const char* language : {"en", "ko"}) EXPECT_NE(byLanguage.value(language, ""), "") << language;
    }
  }
}

}  // namespace
}  // namespace engine
