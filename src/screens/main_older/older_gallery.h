/*
 * Declares two components of a gallery item. One holds references to the item's textures and drops
 * them when it is destroyed; the other carries the handles and file paths a deletion needs. The
 * removal helpers are static and get what they delete as arguments, so they need no button
 * instance.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace content::older {
class PMBColoringCacheSystem;
}

// The items of the older gallery.
namespace screens::older {

class ImageDataHandler;
class MainSceneUIManager;

// A saved work's picture, which the item owns.
class GalleryButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Button> thumbnailBtn;
  std::vector<engine::TexturePtr> texList;

  void SetLocalTextureToBtn(const engine::TexturePtr& tex);
  // Drops this list's references only; a texture that something else still shares lives on.
  void ReleaseTheTexture() { texList.clear(); }
  void OnDestroy() override { ReleaseTheTexture(); }
};

// An item's delete button: asks first, then removes the work.
class GalleryEditButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Object> rootObject;
  engine::Handle<ImageDataHandler> galleryData;
  std::filesystem::path storedImageFilePath;
  std::filesystem::path thumbnailFilePath;
  std::filesystem::path savedFilePath;
  std::filesystem::path lineFilePath;
  engine::Handle<content::older::PMBColoringCacheSystem> pmbccSystem;

  // The click and removal steps are private, so other code can reach only the two static helpers.
  void Start() override;

  static void RemoveFileFromLocalStorage(const std::filesystem::path& thumbnailPath,
                                         const std::filesystem::path& savePath,
                                         const std::filesystem::path& linePath);
  static void RemoveStoredImageContentData(const std::string& id, const std::string& fileName,
                                           bool isMandala);

 private:
  void ClickEvent();
  void Remove();

  engine::Handle<MainSceneUIManager> uiMgr_;
};

}  // namespace screens::older
