/*
 * Makes the watermarked picture of a saved work, removes a work's entries from the stores, and
 * words the album's messages. The language is read from the preferences at each call, so a change
 * of language shows the next time without any state to refresh here.
 */
#include "screens/main/finished_work.h"

#include <algorithm>
#include <vector>

#include "content/storage/json_util.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/fixed_constant_data.h"
#include "painting/canvas/texture_utils.h"

namespace screens {

using namespace engine;
using content::StoredStringArray;
using framework::ColoringParameters;

bool IsContentKorean() {
  return Preferences().GetString(ColoringParameters::Language) == ColoringParameters::KO;
}

TexturePtr WatermarkedThumbnail(const TexturePtr& thumbnail, const TexturePtr& watermarkKO,
                                const TexturePtr& watermarkEN) {
  constexpr int side = framework::FixedConstantData::thumbnailSize;
  Texture picture({side, side});
  // Without a thumbnail the picture carries the watermark alone.
  if (thumbnail) {
    painting::TextureUtils::MergeTexture(picture, thumbnail);
    painting::TextureUtils::MergeTexture(picture, thumbnail);
  }
  // Merged last, so that the watermark lies over the work.
  painting::TextureUtils::MergeTexture(picture, IsContentKorean() ? watermarkKO : watermarkEN);
  return painting::TextureUtils::ToTexutre2D(picture);
}

void ForgetWork(const std::string& contentID, const std::string& fileName, bool isMandala) {
  // A page has a key of its own under its content id; a mandala has none to delete.
  if (!isMandala && !contentID.empty()) Preferences().DeleteKey(contentID);
  // For a page this key leads from the file name to the content id, and the gallery skips names
  // without one.
  Preferences().DeleteKey(fileName);
  // Its pictures stay, and without the name of its page a lost store cannot bring the work back.
  content::JsonUtil::RemoveWorkPage(fileName);
  // Pages and mandalas are listed under separate keys, so the flag must match the work, or its
  // name stays listed.
  const auto key = isMandala ? ColoringParameters::SavedFileNameMandalaParameter
                             : ColoringParameters::SavedFileNameParameter;
  std::vector<std::string> names = StoredStringArray::Read(key);
  const auto found = std::ranges::find(names, fileName);
  // A work that is not listed leaves the stored list unwritten.
  if (found == names.end()) return;
  names.erase(found);
  StoredStringArray::Write(key, names);
}

std::string AlbumSavedText() { return IsContentKorean() ? "작품이 저장되었어요." : "Artwork saved."; }

std::string AlbumFailedText() {
  return IsContentKorean() ? "작품을 앨범에 저장하지 못했어요."
                           : "The artwork could not be saved to the album.";
}

}  // namespace screens
