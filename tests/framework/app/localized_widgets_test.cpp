/*
 * Checks the widgets that take their text, picture or options from the current language. The text
 * test brings its own translation file and relaunches for each locale. The picture test offers a
 * variant under a resource path, and the dropdown test builds a list from small templates and
 * works it by clicks and toggles. Sprites are told apart by name or by pointer, since their pixels
 * do not matter.
 */
#include "framework/app/localized_widgets.h"

#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "framework/app/dropdown_contents_language.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;
using LocalizedWidgets = support::EngineTest;

SpritePtr SpriteNamed(std::string name) {
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(IVec2(1, 1)));
  sprite->name = std::move(name);
  return sprite;
}

TEST_F(LocalizedWidgets, TextsFollowTheLanguageAndTheirLineBreakSwitches) {
  // #n marks a line break, so the English text has two, before b and before c.
  WriteFile(folder / "assets/translations/test.json", R"({"draw": {"en": "a #nb #nc", "ko": "가#n나"}})");
  // The settings must be copied while config.assetFolder still names the old folder.
  std::filesystem::copy(config.assetFolder / "settings.json", folder / "assets");
  config.assetFolder = folder / "assets";

  const struct {
    const char* locale;
    bool disaleNewLine;
    bool isMandaraBtn;
    const char* text;
    float size;
  } cases[] = {
      {"en_US", false, false, "a \nb \nc", 24},
      {"ja_JP", false, true, "a b c", 24},
      {"ko_KR", false, true, "가\n나", 30},
      {"ko_KR", true, false, "가나", 30},
  };
  // Japanese has no text here and gets the English one. isMandaraBtn takes the line breaks out of
  // it but leaves them in the Korean text, where disaleNewLine removes them. Korean is also set at
  // size 30 instead of 24.
  for (const auto& row : cases) {
    config.locale = row.locale;
    Relaunch();
    const Object& label = Spawn([&row](Object& object) {
      object.Add<Text>();
      object.Add<TextUtility>();
      auto& localized = object.Add<UIColoringLocalizationComponets>();
      localized.m_txtLocKey = "draw";
      localized.disaleNewLine = row.disaleNewLine;
      localized.isMandaraBtn = row.isMandaraBtn;
    });
    EXPECT_EQ(label.Require<Text>().text, row.text);
    EXPECT_EQ(label.Require<Text>().fontSize, row.size);
  }
}

TEST_F(LocalizedWidgets, AnImageIsSwappedForItsVariantOrCleared) {
  const SpritePtr english = SpriteNamed("logo");
  Resources().Provide("_common/images/res-en/logo", english);
  // The variant is looked up by the name of the sprite already in place. Nothing is offered for
  // the second name, so that picture ends up without a sprite.
  for (const std::string name : {"logo", "missing"}) {
    const Object& picture = Spawn([&name](Object& object) {
      object.Add<Image>().sprite = SpriteNamed(name);
      object.Add<UIColoringLocalizationComponets>().m_resourcesTypes = LocResourcesTypes::UIIMAGE;
    });
    picture.Require<UIColoringLocalizationComponets>().SetLocalization();
    // The old sprite is called logo too, so only comparing pointers shows that it was swapped.
    EXPECT_EQ(picture.Require<Image>().sprite, name == "logo" ? english : nullptr);
  }
}

void BuildLanguageDropdown(Object& object) {
  object.Add<Image>();
  auto& languages = object.Add<DropdownContentsLanguage>();
  languages.onImage = SpriteNamed("open");
  languages.offImage = SpriteNamed("closed");
  auto& dropdown = object.Add<Dropdown>();
  // The objects named here make up the path by which the test later finds the items.
  dropdown.listTemplate = [](Object& list) { list.AddChild("Viewport").AddChild("Content"); };
  dropdown.itemTemplate = [](Object& item) {
    item.Add<Text>();
    auto& toggle = item.Add<Toggle>();
    toggle.image = item.Add<Image>();
    toggle.spriteState.selected = SpriteNamed("highlighted");
  };
}

TEST_F(LocalizedWidgets, TheDropdownHighlightsTheChoiceAndBearsTheEmptyOne) {
  const Object& object = Spawn(BuildLanguageDropdown);
  auto& languages = object.Require<DropdownContentsLanguage>();
  // Looks the item up anew each time, so it can be used again after the list was closed and
  // reopened. The list must be open when it is called.
  const auto item = [&object](int index) -> Object& {
    return object.Find("Dropdown List/Viewport/Content")->Child(index);
  };
  Frames();
  EXPECT_THAT(object.Require<Dropdown>().Options(), testing::ElementsAre("한국어", "English", ""));
  // Options count from 0, so 1 is English, the language in use at the start.
  EXPECT_EQ(object.Require<Dropdown>().Value(), 1);

  languages.OnPointerClick({});
  EXPECT_EQ(object.Require<Image>().sprite->name, "open");
  EXPECT_FALSE(item(0).Require<Image>().overrideSprite);
  EXPECT_TRUE(item(1).Require<Image>().overrideSprite);

  // Picks the option with the empty label. It has to be accepted like the others, and choosing it
  // closes the list.
  item(2).Require<Toggle>().SetIsOn(true);
  Frames();
  EXPECT_EQ(languages.nSelectValue, 2);
  EXPECT_EQ(object.Require<Image>().sprite->name, "closed");
  languages.OnPointerClick({});
  // Once the list is opened again, the highlight must have left English, because the choice has
  // moved to the third option.
  EXPECT_FALSE(item(1).Require<Image>().overrideSprite);
}

}  // namespace
}  // namespace framework
