#include "content/server/list_download.h"

#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/web/web.h"

namespace content::detail {

using namespace engine;

Task<std::vector<std::string>> DownloadAll(Addresses addresses) {
  std::vector<std::string> downloads;
  for (const std::string& url : addresses) {
    Response response = co_await Web().Get(url);
    if (!response.Succeeded()) LogWarning("[Content] {:?}: {}", url, response.error);
    downloads.push_back(response.Succeeded() ? std::move(response.body) : "");
  }
  co_return downloads;
}

Pictures DecodeAll(const std::vector<std::string>& downloads, const std::string& id) {
  try {
    Pictures pictures;
    for (const std::string& bytes : downloads)
      pictures.push_back(std::make_shared<Texture>(DecodePicture(bytes)));
    return pictures;
  } catch (const PictureError& error) {
    LogWarning("[Content] No picture for {}: {}", id, error.what());
    return {};
  }
}

Pictures KeepAll(Pictures pictures, PicturePool& pool) {
  for (TexturePtr& picture : pictures) picture = pool.Keep(std::move(picture));
  return pictures;
}

}  // namespace content::detail
