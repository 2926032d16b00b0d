/*
 * Checks that the holder scales an export into a texture of its own, and that a reset clears both
 * the name and the picture.
 */
#include "coloring/check/image_save_manager.h"

#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace coloring {
namespace {

using namespace engine;

class ImageSaveManagerTest : public support::EngineTest {};

TEST_F(ImageSaveManagerTest, KeepsACopyOfTheExportUntilItIsReset) {
  auto& holder = Spawn([](Object& object) { object.Add<ImageSaveManager>(); }).Require<ImageSaveManager>();
  Texture picture(IVec2(2), Rgba{10, 20, 30, 255});
  holder.willStoredImageName = "240105143012.jpg";
  holder.SetExportTexture(4, 4, picture);
  // The source is changed after it was handed over; a holder that shared its pixels would now show
  // a cleared first pixel.
  picture.EditAll()[0] = clearPixel;
  ASSERT_TRUE(holder.willExportTexture);
  EXPECT_EQ(holder.willExportTexture->Size(), IVec2(4));
  EXPECT_EQ(holder.willExportTexture->Pixels().front(), (Rgba{10, 20, 30, 255}));

  holder.ResetTheData();
  EXPECT_EQ(holder.willStoredImageName, "");
  EXPECT_FALSE(holder.willExportTexture);
}

}  // namespace
}  // namespace coloring
