/*
 * Puts a saved work into storage without opening a coloring screen. One call stores the same plain
 * picture under several prefixes, adds the file name to a stored list and, for a page, records
 * which page the file belongs to. An empty content id makes the work a mandala, which gets a line
 * picture and a list of its own.
 */
#include "support/saved_works.h"

#include "content/storage/json_util.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "painting/saver/texture_saver.h"

namespace support {

using namespace engine;
using content::StoredStringArray;
using framework::ColoringParameters;

void StoreWork(const std::string& fileName, const std::string& contentID, bool withThumbnail) {
  const bool mandala = contentID.empty();
  const Texture picture({512, 512}, Rgba{200, 40, 90, 255});
  if (withThumbnail)
    painting::TextureSaver::SaveTexture(picture, fileName, painting::TextureSaver::thumbnailPrefix);
  for (const auto prefix : {painting::TextureSaver::exportPrefix, painting::TextureSaver::savedPrefix}) {
    painting::TextureSaver::SaveTexture(picture, fileName, prefix);
  }
  if (mandala) painting::TextureSaver::SaveTexture(picture, fileName, painting::TextureSaver::linePrefix);
  const auto key = mandala ? ColoringParameters::SavedFileNameMandalaParameter
                           : ColoringParameters::SavedFileNameParameter;
  auto names = StoredStringArray::Read(key);
  // Appended without a search, so storing the same name twice lists it twice.
  names.push_back(fileName);
  StoredStringArray::Write(key, names);
  if (!mandala) {
    content::JsonUtil::SaveWorkPage(fileName, contentID);
    // The link goes both ways. A second work of the same page takes over the page's key, while the
    // first file still names its page.
    Preferences().SetString(contentID, fileName);
    Preferences().SetString(fileName, contentID);
  }
}

}  // namespace support
