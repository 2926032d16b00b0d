/*
 * Builds the older gallery from the stored lists of page and mandala works, and deletes a work on
 * request. AlignGallerySubView clears the grid and reads both lists, and AddGalleryItem makes an
 * item for each work that still has a thumbnail. EditGalleryItems switches the delete buttons on
 * and off. A delete button asks for confirmation, then removes the files and the stored record,
 * refreshes the screen and destroys its item. Both sides share galleryCancelBtnList, which has to
 * lose a button before the refresh judges whether the gallery is empty.
 */
#include "screens/main_older/older_gallery.h"

#include <ranges>

#include "content/cache/pmb_coloring_cache_system.h"
#include "content/storage/json_util.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/coloring_utility.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "screens/main/finished_work.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_library.h"
#include "screens/main_older/older_page_buttons.h"
#include "screens/main_older/older_scene_names.h"

namespace screens::older {

using namespace engine;
using content::SaveSystem;
using content::StoredStringArray;
using framework::ColoringParameters;

namespace {

// Empty for a name that would leave the folder.
std::filesystem::path WorkFile(std::string_view folder, std::string_view prefix, std::string_view fileName) {
  // The check covers prefix and name together. A name that fails it gives an empty path, which
  // RemoveFileFromLocalStorage passes over.
  const std::string name = fmt::format("{}{}", prefix, fileName);
  return IsPlainFileName(name) ? Application().DataFolder() / folder / name : std::filesystem::path();
}

// The works as they are listed, "work-0" first; the one on its way out is left out.
void NameWorks(const Object& list, const Object* leaving = nullptr) {
  // The index rises just for items that count, so the names have no gaps: with A, B and C listed
  // and B leaving, A becomes work-0 and C becomes work-1, while B keeps its old name.
  int index = 0;
  for (Object& item : list.Children()) {
    if (&item != leaving && item.IsActive() && item.Get<GalleryButtonManager>())
      item.name = fmt::format("work-{}", index++);
  }
}

Object* DeleteButtonOf(const Object& item) {
  const auto found = item.GetAllInChildren<GalleryEditButtonManager>();
  return found.empty() ? nullptr : &found.front()->Owner();
}

}  // namespace

void GalleryButtonManager::SetLocalTextureToBtn(const TexturePtr& tex) {
  if (thumbnailBtn && thumbnailBtn->image) {
    thumbnailBtn->image->sprite = framework::ColoringUtility::ConvertTextureToSprite(tex);
  }
  // The texture is kept even when there is no button image to show it on.
  texList.push_back(tex);
}

void GalleryEditButtonManager::Start() {
  if (Object* ui = Scenes().Find(uiManagerName)) uiMgr_ = ui->Get<MainSceneUIManager>();
  if (Object* cache = Scenes().Find(cacheName))
    pmbccSystem = cache->Get<content::older::PMBColoringCacheSystem>();
  // Without this data ClickEvent returns at once, so the button does nothing.
  if (rootObject) galleryData = rootObject->Get<ImageDataHandler>();
  if (auto* button = Owner().Get<Button>())
    button->onClick.Subscribe(*this, &GalleryEditButtonManager::ClickEvent);
}

void GalleryEditButtonManager::ClickEvent() {
  if (!galleryData) return;
  const std::string& name = galleryData->fileName;
  storedImageFilePath = Application().DataFolder();
  // The paths are worked out before the question is asked, and Remove uses them as they are after
  // a yes.
  thumbnailFilePath = WorkFile("_thumbnail", SaveSystem::SAVED_THUMBNAIL_PREEXTENSION, name);
  savedFilePath = WorkFile("_saved", SaveSystem::SAVED_SAVED_PREEXTENSION, name);
  lineFilePath = WorkFile("_line", SaveSystem::SAVED_LINE_PREEXTENSION, name);
  framework::ObNativePopupController::ShowPopup(
      Translate("pmbc_txt_delete_noti"), Translate("pmbc_txt_warning_delete_noti"), Translate("yes"),
      Translate("no"),
      [self = Handle<GalleryEditButtonManager>(this)] {
        // The answer comes later, when the gallery may have been rebuilt and this button
        // destroyed, so the handle is tested first.
        if (self) self->Remove();
      },
      [] {});
}

// Runs after ClickEvent has made sure of galleryData and filled the paths. The order counts: the
// button leaves the list first, the files and record go next, then the screen refreshes, and the
// item that holds this component is destroyed last.
void GalleryEditButtonManager::Remove() {
  if (uiMgr_) {
    std::erase_if(uiMgr_->galleryCancelBtnList,
                  [this](const Handle<Object>& cancel) { return !cancel || cancel.Get() == &Owner(); });
  }
  RemoveFileFromLocalStorage(thumbnailFilePath, savedFilePath, lineFilePath);
  RemoveStoredImageContentData(galleryData->id, galleryData->fileName, galleryData->isMandala);
  if (uiMgr_) uiMgr_->RefreshWholeScreen();
  if (!rootObject) return;
  // The item is still among the list's children at this point, so it is passed along to be left
  // out of the numbering.
  if (const Object* list = rootObject->Parent()) NameWorks(*list, rootObject.Get());
  rootObject->Destroy();
}

void GalleryEditButtonManager::RemoveFileFromLocalStorage(const std::filesystem::path& thumbnailPath,
                                                          const std::filesystem::path& savePath,
                                                          const std::filesystem::path& linePath) {
  for (const auto& file : {thumbnailPath, savePath, linePath}) {
    // remove does not treat a file that is already gone as an error, so a work with just some of
    // its files can be deleted too.
    if (!file.empty()) std::filesystem::remove(file);
  }
}

void GalleryEditButtonManager::RemoveStoredImageContentData(const std::string& id,
                                                            const std::string& fileName, bool isMandala) {
  ForgetWork(id, fileName, isMandala);
}

void MainSceneUIManager::AlignGallerySubView() {
  const auto pages = StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  const auto mandalas = StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  // The buttons belong to the items destroyed below, and AddGalleryItem fills the list again.
  galleryCancelBtnList.clear();
  if (galleryGridScrollContent) {
    for (Object& old : galleryGridScrollContent->Children()) {
      // Switching the item off first keeps NameWorks from counting it, should it still be among
      // the children when the new items are numbered.
      old.SetActive(false);
      old.Destroy();
    }
  }
  const std::string path = framework::IsTablet() ? galleryTabletButtonPath : galleryButtonPath;
  int listed = 0;
  // Reversed, so the name stored last comes first. The mandalas follow after all pages, in reverse
  // order too.
  for (const std::string& name : pages | std::views::reverse) {
    content::ImageDataManager record;
    record.fileName = name;
    // The file name is itself the preference key under which the page's ID is stored.
    record.id = Preferences().GetString(name);
    LogInfo("Stored Image Name: {}, ID: {}", name, record.id);
    // A work without its page's id cannot be continued, so it is not listed.
    if (record.id.empty()) continue;
    // A page that is not found leaves the record's flags at their defaults, and the work is still
    // listed.
    if (const auto page = content::JsonUtil::GetJsonObjLegacy(record.id)) {
      record.is_free = page->is_free;
      record.is_new = page->is_new;
    }
    // Counts items really added: of three stored pages, one without an ID and one without a
    // thumbnail, listed ends at 1.
    listed += AddGalleryItem(path, record, false) ? 1 : 0;
  }
  for (const std::string& name : mandalas | std::views::reverse) {
    content::ImageDataManager record;
    record.mandala = true;
    record.fileName = name;
    record.is_free = true;
    listed += AddGalleryItem(path, record, true) ? 1 : 0;
  }
  // Works that cannot be shown leave the gallery as empty as none.
  const bool isEmpty = listed == 0;
  if (isEmpty) LogInfo("Stored Image is not Exists");
  if (galleryView) galleryView->SetActive(!isEmpty);
  if (galleryIntroText) galleryIntroText->SetActive(isEmpty);
  if (galleryEditBtn) galleryEditBtn->Owner().SetActive(!isEmpty);
  if (galleryGridScrollContent) NameWorks(*galleryGridScrollContent);
}

bool MainSceneUIManager::AddGalleryItem(const std::string& templatePath,
                                        const content::ImageDataManager& record, bool isMandala) {
  // A work whose thumbnail is gone is passed over.
  const TexturePtr thumbnail = SaveSystem::Instance().GetStoredThumbnailTexture(record.fileName);
  if (!thumbnail || !galleryGridScrollContent) return false;
  Object& item = ButtonMaker::GetNewGalleryBtn(templatePath, 0, 0, record, isMandala, paintingData.Get(),
                                               galleryPaddingSize, *galleryGridScrollContent);
  item.name = "work";
  if (Object* cancel = DeleteButtonOf(item)) {
    // Hidden until EditGalleryItems shows it.
    cancel->SetActive(false);
    galleryCancelBtnList.emplace_back(cancel);
  }
  if (auto* picture = item.Get<GalleryButtonManager>()) picture->SetLocalTextureToBtn(thumbnail);
  return true;
}

// Flips each delete button, and shown ends with the state of the last live one. They start hidden
// and flip together, so they agree: the first press shows them and stops the works from opening,
// the second hides them and lets the works open again.
void MainSceneUIManager::EditGalleryItems() {
  PlayButtonAudioSource();
  bool shown = false;
  for (const auto& cancel : galleryCancelBtnList) {
    if (!cancel) continue;
    cancel->SetActive(!cancel->IsActive());
    shown = cancel->IsActive();
  }
  if (!galleryGridScrollContent) return;
  for (const Object& item : galleryGridScrollContent->Children()) {
    // Switched off rather than greyed, which would grey the delete button on it too.
    if (auto* button = item.Get<Button>()) button->SetEnabled(!shown);
  }
}

}  // namespace screens::older
