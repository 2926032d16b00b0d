#pragma once

#include <optional>
#include <string>

#include "content/records/coloring_content_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/main/content_pool.h"
#include "screens/main/finished_work.h"

namespace screens {

// One saved work in the gallery.
class GalleryContentPooledObject : public PooledObject<GalleryContentPooledObject> {
 public:
  engine::Handle<engine::Image> thumbnailImg;
  engine::Handle<engine::Object> editButton;
  // None for a mandala.
  std::optional<content::ColoringContentCache> contentData;
  std::string storedFileName;
  bool isMandala = false;
  engine::TexturePtr thumbnail;

  void SetThumbnail(engine::TexturePtr tex);
  void SetColoringContentData(std::optional<content::ColoringContentCache> data) {
    contentData = std::move(data);
  }
  [[nodiscard]] const std::optional<content::ColoringContentCache>& GetColoringContentData() const {
    return contentData;
  }
  void SetStoredFileName(std::string name) { storedFileName = std::move(name); }
  [[nodiscard]] const std::string& GetStoredFileName() const { return storedFileName; }
  void SetActiveEditButton(bool isActive) { editButton->SetActive(isActive); }
  void IsMandala(bool mandala) { isMandala = mandala; }
  [[nodiscard]] bool IsColoringContent() const { return !isMandala; }

  // Opens the finished-picture panel for this work.
  void JumpColoringScene();
  // Continues the work, or starts it again, in the coloring scene.
  void ContinueColoring(const BeforeOpening& beforeOpening);
};

using GalleryContentPoolSystem = PoolSystem<GalleryContentPooledObject>;

class GalleryContentManager : public engine::Component {
 public:
  engine::Handle<engine::Object> parent;
  engine::Handle<engine::Object> galleryViewObj;
  engine::Handle<engine::Object> galleryIntroTextObj;
  engine::Handle<engine::Button> galleryEditBtn;
  engine::Vec2 scaleVector{1, 1};
  bool galleryEditBtnStatus = false;

  void Awake() override;

  void AlignGalleryContent();
  void ResetGalleryContent() { ReturnAll<GalleryContentPooledObject>(*parent); }
  // Colored pages newest first, then mandalas newest first.
  void SetGalleryContent();
  [[nodiscard]] bool IsGalleryEmpty() const;
  void SetActivateEditButtons(bool isActive);
  void HideGalleryEmptyView() { ShowEmptyView(false); }
  void ShowGalleryEmptyView() { ShowEmptyView(true); }

 private:
  void ShowEmptyView(bool empty);
  // Placed last, in the present edit mode.
  GalleryContentPooledObject& Add(engine::TexturePtr thumbnail, std::string fileName);
};

// The delete button of a work: asks first, then removes the work's files and keys.
class GalleryRemoveButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Object> rootObject;
  engine::Handle<engine::Button> removeBtn;
  engine::Handle<GalleryContentPooledObject> galleryContentPooledObject;

  void Start() override;
  void ClickEvent() { ProcessOfContentRemoveOnMobileDevice(); }
  void ProcessOfContentRemoveOnMobileDevice();
  void ProcessOfContentRemoveOnEditor();

 private:
  void Remove();
};

}  // namespace screens
