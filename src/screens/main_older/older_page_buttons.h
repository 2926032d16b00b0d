#pragma once

#include <string>

#include "content/storage/image_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

// A page or mandala that the child has colored: its button opens the finished-picture dialog.
namespace screens::older {

class MainSceneUIManager;

// Describes its page in the fields it inherits, and hands it to a coloring screen through the carrier.
class ImageDataHandler : public content::ImageDataManager {
 public:
  static constexpr int LANGUAGETYPE_ENGLISH = 0;
  static constexpr int LANGUAGETYPE_KOREAN = 1;

  engine::Handle<engine::Object> paintingSource;
  engine::Handle<MainSceneUIManager> uiMgr;
  engine::Handle<content::ImageDataManager> imageDataMgr;
  bool isMandala = false;
  // 1 on a home slot, 4 on a library slot, -1 elsewhere.
  int recommendIndex = -1;
  int mLanguageType = LANGUAGETYPE_ENGLISH;

  void Awake() override;
  void Start() override;

  void clickEvent();
  void GoToPaintingSucceed() const;

 private:
  void SendTapEvent() const;
  void Continue();
  void StartAgain();
  void Save();
  void Share();

  engine::TexturePtr exportPicture_;
};

class DialogManager : public engine::Component {
 public:
  engine::Handle<engine::Button> cancelBtn;
};

// The finished-picture dialog: closing it brings the banner back.
class SucceedDialogManager : public DialogManager {
 public:
  engine::Handle<engine::Object> succeedImageScrollView;
  engine::Handle<engine::Object> bBtnArea;
  engine::Handle<engine::Object> resetBtnArea;
  engine::Handle<engine::Object> succeedBtnArea;
  engine::Handle<engine::Object> mBtnArea;
  engine::Handle<engine::Object> shareBtn;
  engine::Handle<engine::Object> saveBtn;
  float mBtnAreaWidth = 0;
  engine::Handle<engine::Object> content;

  void Start() override;
};

class SucceedPopupMgr : public engine::Component {
 public:
  engine::Handle<engine::RawImage> thumbnailView;

  void SetTextureToThumbnailView(const engine::TexturePtr& tex);
};

}  // namespace screens::older
