/*
 * Checks how the contents language is chosen and kept, how a resource path is turned into that of
 * a language variant, and how JSON arrays of strings are read and written. Each change of locale
 * needs a relaunch.
 */
#include "framework/app/language.h"

#include "engine/storage/files.h"
#include "framework/app/ob_json_helper.h"
#include "framework/app/ob_resource_loader.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;
using enum SystemLanguage;
using LanguageTest = support::EngineTest;

TEST_F(LanguageTest, ContentsLanguageIsChosenOnceAndOnlyAmongTheUsable) {
  config.locale = "ja_JP";
  Relaunch();
  EXPECT_EQ(ObLanguageManager::ContentsLanguage(), English);
  // The device's own language is still reported as Japanese, although contents fall back to
  // English.
  EXPECT_EQ(ObLanguageManager::GetLanguageCode(Unknown), "ja");

  config.locale = "ko_KR";
  Relaunch();
  ObLanguageManager::SetContentsLanguage(Japanese);
  // Still English on a Korean device: the first launch settled the choice, and the attempt to set
  // Japanese was refused.
  EXPECT_EQ(ObLanguageManager::ContentsLanguage(), English);
  ObLanguageManager::SetContentsLanguage(Korean);
  Relaunch();
  EXPECT_EQ(ObLanguageManager::ContentsLanguage(), Korean);
}

TEST(LanguageCodes, HaveTheirOddOnes) {
  const std::pair<int, const char*> codes[] = {{0, "af"},  {23, "ko"}, {29, "rm"}, {31, "en"},
                                               {41, "zh"}, {42, "en"}, {99, "en"}, {-1, "en"}};
  for (const auto& [number, code] : codes)
    EXPECT_EQ(LanguageCode::GetCode(SystemLanguage{number}), code) << number;
}

TEST_F(LanguageTest, ResourcesFallBackToEnglishAndThenToThePlainPath) {
  config.locale = "ko_KR";
  Relaunch();
  for (const char* path : {"Intro/Intro", "Intro/res-en/Intro", "Intro/res-ko/Intro", "res-en/top", "top"}) {
    // Each resource holds its own path as text, so what is loaded tells which variant was picked.
    Resources().Provide<std::string>(path, std::string(path));
  }
  Resources().Provide<std::string>("Art/plain", std::string("plain"));
  const auto load = ObResourceLoader::Load<const std::string>;
  EXPECT_EQ(*load("Intro/Intro", {}), "Intro/res-ko/Intro");
  // There is no French variant, so the English one comes before the plain path.
  EXPECT_EQ(*load("Intro/Intro", French), "Intro/res-en/Intro");
  EXPECT_EQ(*load("top", {}), "res-en/top");
  // A backslash is taken as a path separator, so this finds Art/plain.
  EXPECT_EQ(*load("Art\\plain", {}), "plain");
  EXPECT_FALSE(load("Art/missing", {}));
  EXPECT_THAT(LogText(), testing::HasSubstr("Art/missing 이(가) 존재하지 않습니다."));

  WriteFile(folder / "bundle/assets/resources/res-ko/word.txt", "말");
  ResourceBundle bundle(folder / "bundle");
  EXPECT_EQ(*ObResourceLoader::LoadFormAssetBundle<std::string>(bundle, "word"), "말");
}

TEST(JsonArrays, AreReadBareAndWrittenWrapped) {
  const auto codes = ObJsonHelper::getJsonArray<std::string>(R"(["ko", "en"])");
  EXPECT_EQ(ObJsonHelper::arrayToJson(codes), R"({"array":["ko","en"]})");
  // In turn: no JSON at all, an array that is not closed, an object instead of an array, and a
  // number where a string is wanted.
  for (const char* text : {"", "[\"ko\"", "{}", "[1]"}) {
    EXPECT_THROW((void)ObJsonHelper::getJsonArray<std::string>(text), nlohmann::json::exception) << text;
  }
}

}  // namespace
}  // namespace framework
