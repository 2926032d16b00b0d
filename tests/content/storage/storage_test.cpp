/*
 * Tests what the app keeps on disk and in preferences: saved works with their pictures, page
 * records, and the lists that name the works. A work is spread over several places, namely files
 * with different prefixes, a note of its page, a pair of preferences and one of two lists, so
 * removing or relisting it must keep these in step. Damaged data has to read as missing or empty
 * and not stop the app.
 */
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/json_util.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"

namespace content {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

class ContentStorage : public support::EngineTest {
 protected:
  // By default writes a small valid picture, so a test only has to give bytes when their content
  // matters.
  void Put(const std::string& path, const std::string& bytes = EncodePng(Texture({2, 3}))) {
    WriteFile(config.dataFolder / path, bytes);
  }
  bool Exists(const std::string& path) const { return std::filesystem::exists(config.dataFolder / path); }

  const std::string work = "240105143012.jpg";
  const std::string otherWork = "240105143013.jpg";
};

TEST_F(ContentStorage, StringArraysKeepTheirStoredForm) {
  // The values follow the first bar with nothing between them, so the part before it must tell
  // where each one ends. That is why a bar inside a value and an empty value both survive.
  const std::pair<Strings, std::string> rows[] = {
      {{}, "Aw==|"},
      {{work}, "AxA=|" + work},
      {{work, otherWork}, "AxAQ|" + work + otherWork},
      {{"a|b", "", "가😀", "é"}, "AwMAAwE=|a|b가😀é"},
      {{std::string(255, 'x')}, "A/8=|" + std::string(255, 'x')},
  };
  for (const auto& [values, stored] : rows) {
    EXPECT_TRUE(StoredStringArray::Write("list", values));
    EXPECT_EQ(Preferences().GetString("list"), stored);
    EXPECT_EQ(StoredStringArray::Read("list"), values);
  }
  // One string of 256 characters is over the limit, so nothing is written, not even the "a" that
  // would fit. The read below still gives the 255 characters from the last row.
  EXPECT_FALSE(StoredStringArray::Write("list", {"a", std::string(256, 'x')}));
  EXPECT_THAT(StoredStringArray::Read("list"), ElementsAre(std::string(255, 'x')));
}

TEST_F(ContentStorage, DamagedStringArraysReadAsEmpty) {
  // "AxA=" stands before a name of 16 characters in the test above, so the five of "short" cannot
  // fill it.
  for (const char* value :
       {"", "AxA=", "|", "Aw|", "AxA=|short", "AhA=|240105143012.jpg", "!!!!|x", "AwE=|😀"}) {
    Preferences().SetString("list", value);
    EXPECT_THAT(StoredStringArray::Read("list"), IsEmpty()) << value;
    // Reading must leave the damaged value in place and not overwrite it with an empty list.
    EXPECT_EQ(Preferences().GetString("list"), value);
  }
  EXPECT_THAT(LogText(),
              AllOf(HasSubstr("Corrupt preference file for list"), HasSubstr("list is not a string array")));
}

TEST_F(ContentStorage, RemovingAPageLeavesItsExportItsRecordAndOtherWorks) {
  for (const auto& name : {work, otherWork}) {
    for (const char* prefix : {"_export/Export-", "_saved/Saved-", "_thumbnail/Thumbnail-"})
      Put(prefix + name);
  }
  JsonUtil::SaveJsonObj(ColoringContentCache("c7"));
  JsonUtil::SaveWorkPage(work, "c7");
  // The link between page and work is stored both ways, and removal has to take away both entries.
  Preferences().SetString("c7", work);
  Preferences().SetString(work, "c7");
  StoredStringArray::Write("storedImages", {work, otherWork});

  const SaveSystem& files = SaveSystem::Instance();
  files.RemoveGalleryData(work);
  // The second call finds nothing left and must neither fail nor touch the other work.
  files.RemoveGalleryData(work);

  EXPECT_FALSE(Exists("_saved/Saved-" + work) || Exists("_thumbnail/Thumbnail-" + work));
  EXPECT_FALSE(Preferences().HasKey("c7") || Preferences().HasKey(work));
  EXPECT_TRUE(Exists("_export/Export-" + work) && JsonUtil::GetJsonObj("c7"));
  EXPECT_FALSE(JsonUtil::GetWorkPage(work));
  EXPECT_TRUE(files.GetStoredThumbnailTexture(otherWork) && files.GetColoringSavedCoverTexture(otherWork));
  EXPECT_THAT(StoredStringArray::Read("storedImages"), ElementsAre(otherWork));
}

TEST_F(ContentStorage, RelistingAddsEveryStoredWorkThatNoListNamesOnceAndInTheOrderOfSaving) {
  // The digits in the names give the order of saving. The files are written in a different order,
  // so the result cannot simply follow that.
  const std::string listed = "240101000001.jpg", named = "240101000003.jpg", unnamed = "240101000004.jpg",
                    mandala = "240101000002.jpg", noPaint = "240101000005.jpg", replaced = "240101000000.jpg";
  for (const auto& name : {listed, named, unnamed, mandala, noPaint, replaced})
    Put("_thumbnail/Thumbnail-" + name);
  // noPaint has a thumbnail but no saved picture, which keeps it out of both lists.
  for (const auto& name : {listed, named, unnamed, mandala, replaced}) Put("_saved/Saved-" + name);
  // The line file is what marks a work as a mandala and sends it to the other list.
  Put("_line/Line-" + mandala);
  // An earlier work of the page of `named`, started over before a start-over took its note away.
  for (const auto& [name, page] : {std::pair{listed, "c1"}, {named, "c3"}, {noPaint, "c5"}, {replaced, "c3"}})
    JsonUtil::SaveWorkPage(name, page);
  // What could be read of the damaged store.
  StoredStringArray::Write("storedImages", {listed});
  // Only the way from page to work is stored, so relisting has to add the way back.
  Preferences().SetString("c1", listed);

  SaveSystem::Instance().RelistStoredWorks();
  // unnamed has no note of its page and is left out. replaced shares page c3 with named, and the
  // later of the two wins.
  EXPECT_THAT(StoredStringArray::Read("storedImages"), ElementsAre(listed, named));
  EXPECT_THAT(StoredStringArray::Read("storedMandalas"), ElementsAre(mandala));
  EXPECT_EQ(Preferences().GetString(named), "c3");
  EXPECT_EQ(Preferences().GetString("c3"), named);
  EXPECT_EQ(Preferences().GetString(listed), "c1");
  EXPECT_FALSE(Preferences().HasKey(mandala) || Preferences().HasKey("c5") || Preferences().HasKey(unnamed) ||
               Preferences().HasKey(replaced));
}

TEST_F(ContentStorage, AMandalaLosesItsPaintWhenRestartedAndItsLinesWhenRemoved) {
  Put("_saved/Saved-" + work);
  Put("_line/Line-" + work);
  StoredStringArray::Write("storedMandalas", {otherWork, work});
  const SaveSystem& files = SaveSystem::Instance();
  EXPECT_TRUE(files.IsCoverMandalaTexture(work));

  // Takes away the paint only: the line file stays, so the mandala can still be opened from its
  // base.
  files.RemoveMandalaCoverTexture(work);
  EXPECT_FALSE(files.IsCoverMandalaTexture(work));
  EXPECT_TRUE(files.GetMandalaBaseTexture(work));

  files.RemoveGalleryData(work);
  EXPECT_FALSE(Exists("_line/Line-" + work));
  EXPECT_THAT(StoredStringArray::Read("storedMandalas"), ElementsAre(otherWork));
}

TEST_F(ContentStorage, UnreadableFilesCountAsMissing) {
  Put("_CacheData/SVGTexture/good");
  // The first 40 bytes hold the PNG signature and the whole header chunk, 33 bytes together, but
  // no complete picture. A check of the header alone would accept this file.
  Put("_CacheData/SVGTexture/cut", EncodePng(Texture({9, 9})).substr(0, 40));
  Put("_CacheData/SVG/empty.txt", "");
  Put("_JsonFiles/cut.json", R"({"id":"cu)");
  const SaveSystem& files = SaveSystem::Instance();
  EXPECT_TRUE(files.IsColoringContentSVGTexture("good"));
  EXPECT_FALSE(files.IsColoringContentSVGTexture("cut"));
  EXPECT_FALSE(files.IsSVGExists("empty"));
  for (const char* id : {"cut", "missing", ""}) EXPECT_FALSE(JsonUtil::GetJsonObj(id)) << id;
}

TEST_F(ContentStorage, NamesCannotLeaveTheirFolder) {
  Put("victim");
  // Creates a folder named "_saved/Saved-". Without it the path made from the prefix and
  // "/../../victim" would lead nowhere, and the check below would pass for the wrong reason.
  Put("_saved/Saved-/x");
  const SaveSystem& files = SaveSystem::Instance();
  EXPECT_FALSE(files.GetHomeTexture("../../victim"));
  files.RemoveGalleryData("/../../victim");
  EXPECT_TRUE(Exists("victim"));
  // Reading gives nothing and removing does nothing for such a name, but saving throws, so lost
  // data does not go unnoticed.
  EXPECT_THROW(files.SaveCategoryContentJSON("h", "..", "{}"), std::invalid_argument);
  EXPECT_THROW(JsonUtil::SaveJsonObj(ColoringContentCache("../x")), std::invalid_argument);
}

TEST_F(ContentStorage, PageRecordsKeepTheirFormAndReadBackInBothGenerations) {
  JsonUtil::SaveJsonObj(ColoringContentCache("c7"));
  // The file starts with a UTF-8 byte order mark, and fields with default values are written out
  // too.
  EXPECT_EQ(ReadFile(config.dataFolder / "_JsonFiles/c7.json"),
            "\xEF\xBB\xBF"
            R"({"id":"c7","thumbnail":"","order":0,"is_free":true,"is_new":false,"is_daily":false})");
  EXPECT_EQ(JsonUtil::GetJsonObjLegacy("c7"), ColoringContentCache("c7"));

  // The older form overwrites the same file. Id and flags are read back from it, but the address
  // does not turn up as a thumbnail.
  JsonUtil::SaveJsonObj(older::ObDetailedData{"c7", "address", false, true});
  EXPECT_EQ(JsonUtil::GetJsonObj("c7"), (ColoringContent{.id = "c7", .is_new = true}));
}

TEST_F(ContentStorage, TheSavedPictureIsCarriedAsACopyOfTheGivenSize) {
  Texture board({4, 4}, whitePixel);
  WillSaveColoringData saved(work);
  saved.SetWillStoredColoredTexture(2, 3, board);
  // Clearing the board after the call shows that the data holds pixels of its own; (1, 2) is the
  // last pixel of a 2x3 picture.
  std::ranges::fill(board.EditAll(), clearPixel);
  EXPECT_EQ(saved.willExportTexture->Size(), IVec2(2, 3));
  EXPECT_EQ(saved.willExportTexture->At(1, 2), whitePixel);

  const std::weak_ptr first = saved.willExportTexture;
  // The source is the very texture being replaced, so it has to be read before it is let go. The
  // weak pointer shows that it is then freed.
  saved.SetWillStoredColoredTexture(5, 5, *saved.willExportTexture);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(saved.willExportTexture->At(4, 4), whitePixel);
}

}  // namespace
}  // namespace content
