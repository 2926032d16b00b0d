/*
 * Saves small pictures through the texture saver into the test's data folder and reads the files
 * back, telling by their width which save won. Also covers the phone's album, which answers
 * through a future, and the container with room for one texture that passes it on to whoever takes
 * it next.
 */
#include "painting/saver/texture_saver.h"

#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "painting/saver/texture_data_container.h"
#include "support/engine_fixture.h"

namespace painting {
namespace {

using namespace engine;

using Saver = support::EngineTest;

TEST_F(Saver, WritesAPngIntoTheFolderOfEachKnownPrefix) {
  TextureSaver::SaveTexture(Texture({3, 3}), "a.jpg", "Image-");
  const std::pair<const char*, const char*> rows[] = {
      {"Export-", "_export"}, {"Saved-", "_saved"}, {"Thumbnail-", "_thumbnail"}, {"Line-", "_line"}};
  for (const auto& [prefix, name] : rows) {
    // Asking whether a missing folder is empty throws, so the folder must be there already, and
    // the save under the unknown prefix above must have left it empty.
    EXPECT_TRUE(std::filesystem::is_empty(config.dataFolder / name));
    TextureSaver::SaveTexture(Texture({3, 3}), "a.jpg", prefix);
    TextureSaver::SaveRenderTexture(Texture({5, 5}), "a.jpg", prefix);
    const auto file = config.dataFolder / name / (prefix + std::string("a.jpg"));
    EXPECT_THAT(ReadFile(file).value(), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(ReadPicture(file)->Width(), 5);
  }
}

TEST_F(Saver, AFailureReachesTheCallerAndReplacesNothing) {
  // Too wide to be encoded, which leaves not even the folders behind.
  const Texture unwritable({16385, 1});
  EXPECT_THROW(TextureSaver::SaveTexture(unwritable, "kept", "Saved-"), PictureError);
  EXPECT_FALSE(std::filesystem::exists(config.dataFolder / "_saved"));

  std::filesystem::create_directories(config.dataFolder / "_saved/Saved-taken/inside");
  // A folder stands where the first name would go. The second, behind its prefix, reads
  // _saved/Saved-x/../../escaped, which climbs out of _saved into the data folder.
  for (const char* name : {"taken", "x/../../escaped"}) {
    EXPECT_ANY_THROW(TextureSaver::SaveTexture(Texture({1, 1}), name, "Saved-")) << name;
  }

  TextureSaver::SaveTexture(Texture({3, 3}), "kept", "Saved-");
  EXPECT_THROW(TextureSaver::SaveTexture(unwritable, "kept", "Saved-"), PictureError);
  const Texture other({5, 5});
  // The first picture could be written, but the pair is kept or refused as one: the old file must
  // still be 3 wide.
  const TextureSaver::Picture pair[] = {{"Saved-", other}, {"Thumbnail-", unwritable}};
  EXPECT_THROW(TextureSaver::SaveTogether(pair, "kept"), PictureError);
  EXPECT_EQ(ReadPicture(config.dataFolder / "_saved/Saved-kept")->Width(), 3);
  EXPECT_FALSE(std::filesystem::exists(config.dataFolder / "_thumbnail/Thumbnail-kept"));
}

TEST_F(Saver, TellsWhetherTheAlbumTookThePicture) {
  const auto picture = std::make_shared<Texture>(IVec2(2));
  const auto album = config.dataFolder / "Pictures/ColoringSave";
  EXPECT_TRUE(TextureSaver::SaveGallery(picture, "a.jpg", "Export-").get());
  EXPECT_FALSE(std::filesystem::is_empty(album));

  std::filesystem::remove_all(album);
  // A plain file with the album's name keeps its folder from being made.
  WriteFile(album, "in the way");
  EXPECT_FALSE(TextureSaver::SaveGallery(picture, "a.jpg", "Export-").get());
}

TEST_F(Saver, TheLastTextureHandedOverCanBeTakenOnce) {
  const auto second = std::make_shared<Texture>(IVec2(1));
  TextureDataContainer::SetTempTexture(std::make_shared<Texture>(IVec2(1)));
  // This replaces the first texture, which nobody has taken.
  TextureDataContainer::SetTempTexture(second);
  Frames();
  EXPECT_EQ(TextureDataContainer::GetTempTexture(), second);
  Frames();
  EXPECT_EQ(TextureDataContainer::GetTempTexture(), nullptr);
}

}  // namespace
}  // namespace painting
