#pragma once

#include <future>
#include <optional>
#include <string>

#include "content/storage/coloring_cache_data_store_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace coloring {

// The check screen: the work just saved, with the photo album, share, back, main screen and gallery.
class ColorCheckUIManager : public engine::Component {
 public:
  engine::Handle<engine::Button> goBackBtn;
  engine::Handle<engine::Button> goMainBtn;
  engine::Handle<engine::RawImage> willSaveImage;
  engine::Handle<engine::Button> goGalleryBtn;
  engine::Handle<engine::Button> shareBtn;
  engine::Handle<engine::Button> saveBtn;
  // Where the back button and the back key lead.
  std::string backScene;
  engine::TexturePtr defaultQuibTexture;
  int mLanguageType = 0;
  std::optional<content::WillSaveColoringData> willSaveData;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SaveToAlbum();
  void Share();
  void GoBack();
  void GoMain();
  void GoGallery();

  // A copy of the picture that the screen keeps showing while it is encoded elsewhere.
  [[nodiscard]] static engine::TexturePtr ToTexture2D(const engine::Texture& rt);

 private:
  engine::Routine ShareTheExportImage();
  engine::Routine ReportAlbum(std::future<bool> saved);
  // The work just saved on an older screen, if that is the latest.
  void TakeOlderWork();
  [[nodiscard]] bool HasPicture() const { return willSaveData && willSaveData->willExportTexture; }
  // The coloring screen that back opens is to show this work and no other.
  void ReopenThisWork() const;

  bool isLeaving_ = false;
};

}  // namespace coloring
