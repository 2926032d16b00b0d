#include "content/server/list_download.h"

#include "engine/core/log.h"
#include "engine/graphics/codecs.h"

namespace content::detail {

using namespace engine;

Task<std::vector<std::string>> DownloadAll(Addresses addresses, PictureRunPtr run) {
  std::vector<std::string> downloads;
  for (const std::string& url : addresses) {
    std::string bytes;
    try {
      bytes = co_await FetchPictureBytes(url, run);
    } catch (const std::exception& error) {
      LogWarning("[Content] {}", error.what());
    }
    downloads.push_back(std::move(bytes));
  }
  co_return downloads;
}

Pictures DecodeAll(const std::vector<std::string>& downloads, const std::string& id, IVec2 largest) {
  try {
    Pictures pictures;
    for (const std::string& bytes : downloads)
      pictures.push_back(std::make_shared<Texture>(DecodePicture(bytes, largest)));
    return pictures;
  } catch (const PictureError& error) {
    LogWarning("[Content] No picture for {}: {}", id, error.what());
    return {};
  }
}

bool Stored(const std::function<void()>& save, const std::string& id) {
  try {
    save();
    return true;
  } catch (const std::exception& error) {
    LogWarning("[Content] The pictures of {} were not stored: {}", id, error.what());
    return false;
  }
}

Pictures KeepAll(Pictures pictures, PicturePool& pool) {
  for (TexturePtr& picture : pictures) picture = pool.Keep(std::move(picture));
  return pictures;
}

}  // namespace content::detail
