/*
 * Fills the gallery with pooled items for the saved works, pages first and then mandalas, each
 * group from the last stored name to the first. SetGalleryContent reads the name lists, loads the
 * thumbnails on the workers and then makes the items on its own thread. An item hands itself to
 * the finished-work panel, which calls back into ContinueColoring. Removing a work deletes its
 * stored data, switches its item off and renumbers the rest.
 */
#include "screens/main/gallery_tab.h"

#include "content/storage/json_util.h"
#include "content/storage/save_system.h"
#include "content/storage/stored_string_array.h"
#include "engine/core/workers.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/coloring_utility.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/ui/loading_screen_manager.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "framework/ui/simple_popup.h"
#include "screens/main/main_shell.h"
#include "screens/main/page_opening.h"
#include "screens/main/succeed_draw_screen.h"

namespace screens {

using namespace engine;
using content::SaveSystem;
using content::StoredStringArray;
using framework::ColoringParameters;

namespace {

// The works as they are listed, "work-0" first.
void NameWorks(const Object& list) {
  // Numbers follow the order in the list and are given afresh at each call, so after the removal
  // of "work-1" the former "work-2" takes its name.
  int index = 0;
  for (auto* item : list.GetAllInChildren<GalleryContentPooledObject>()) {
    item->Owner().name = fmt::format("work-{}", index++);
  }
}

}  // namespace

void GalleryContentPooledObject::SetThumbnail(TexturePtr tex) {
  // The texture is moved into the field first, so the sprite must be made from the field: tex is
  // empty by then.
  thumbnail = std::move(tex);
  thumbnailImg->sprite = framework::ColoringUtility::ConvertTextureToSprite(thumbnail);
}

void GalleryContentPooledObject::JumpColoringScene() {
  framework::PlayButtonSound();
  SucceedDrawScreenManager& panel = *SucceedDrawScreenManager::Instance();
  // The panel keeps this callback while it is open, and the item may be gone by the time it is
  // called, hence the handle.
  panel.RegisterEvent([item = Handle<GalleryContentPooledObject>(this)](const BeforeOpening& beforeOpening) {
    if (item) item->ContinueColoring(beforeOpening);
  });
  // A mandala has no content record, so its id goes over as an empty string.
  panel.ShowSucceedDrawPanel(thumbnail, contentData ? contentData->id : std::string(), storedFileName,
                             isMandala);
}

void GalleryContentPooledObject::ContinueColoring(const BeforeOpening& beforeOpening) {
  framework::PlayButtonSound();
  SucceedDrawScreenManager::Instance()->HideSucceedDrawPanel();
  // Pages need their content record here, which SetGalleryContent gives to each of them, if need
  // be made from the id alone.
  if (!isMandala) {
    // A page whose line art is not stored yet fetches it first.
    return OpenPageForColoring(*contentData, beforeOpening);
  }
  // A mandala fetches nothing before it opens, so the work can be forgotten at once; for a page
  // the callback is passed on instead.
  if (beforeOpening) beforeOpening();
  framework::LoadingScreenManager::Instance()->ShowLoading();
  *ColoringParameters::isMandala = true;
  *ColoringParameters::mandalaFileName = storedFileName;
  // Asked for last, so that the parameters already name this mandala when the scene comes up.
  Scenes().LoadAsync(ColoringParameters::ColoringScene);
}

void GalleryContentManager::Awake() {
  galleryEditBtn->onClick.Subscribe(*this, [this] {
    framework::PlayButtonSound();
    galleryEditBtnStatus = !galleryEditBtnStatus;
    SetActivateEditButtons(galleryEditBtnStatus);
  });
}

// SetGalleryContent only adds items, so without the reset before it the works would be listed
// twice.
void GalleryContentManager::AlignGalleryContent() {
  ResetGalleryContent();
  SetGalleryContent();
}

GalleryContentPooledObject& GalleryContentManager::Add(TexturePtr thumbnail, std::string fileName) {
  // The item may have shown another work before, so its place, scale, thumbnail, name and edit
  // button are all set anew. Callers still have to set the mandala flag and the content record.
  auto& item = GalleryContentPoolSystem::Instance()->Get(*parent);
  item.Owner().transform.position = {0, 0};
  item.Owner().transform.scale = scaleVector;
  item.SetThumbnail(std::move(thumbnail));
  item.SetStoredFileName(std::move(fileName));
  // A list that is refilled while editing keeps its remove buttons.
  item.SetActiveEditButton(galleryEditBtnStatus);
  return item;
}

namespace {

// Every work's thumbnail by its file name, none where it is missing, read side by side.
std::vector<TexturePtr> ReadThumbnails(const std::vector<std::string>& names) {
  // Sized in advance, so that each worker writes only to its own slot and no lock is needed.
  std::vector<TexturePtr> thumbnails(names.size());
  // The store is made on its first use, which the workers must not race to make.
  const SaveSystem& store = SaveSystem::Instance();
  // The lambda refers to local variables, so this relies on ForEach returning only after its last
  // call has ended.
  Workers().ForEach(static_cast<int>(names.size()),
                    [&](int i) { thumbnails[i] = store.GetStoredThumbnailTexture(names[i]); });
  return thumbnails;
}

}  // namespace

void GalleryContentManager::SetGalleryContent() {
  const auto images = StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  const auto mandalas = StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  if (!images.empty() || !mandalas.empty()) HideGalleryEmptyView();
  std::vector<std::string> contentIDs;
  std::vector<std::string> pageNames;
  // The names are walked backwards, so the last one in the store comes first.
  for (const std::string& name : images | std::views::reverse) {
    std::string contentID = Preferences().GetString(name);
    // The content id is stored under the file name; without it there is no page to open, so the
    // name is passed over.
    if (contentID.empty()) continue;
    contentIDs.push_back(std::move(contentID));
    pageNames.push_back(name);
  }
  // Names, ids and thumbnails share their indices, which is why a name is pushed only together
  // with its id.
  const auto pageThumbnails = ReadThumbnails(pageNames);
  for (std::size_t i = 0; i < pageNames.size(); ++i) {
    // A work whose thumbnail is missing is not listed, though its name stays stored.
    if (!pageThumbnails[i]) continue;
    auto record = content::JsonUtil::GetJsonObj(contentIDs[i]);
    // Without its record the page still opens, by its id.
    if (!record) record.emplace(contentIDs[i]);
    auto& item = Add(pageThumbnails[i], pageNames[i]);
    item.IsMandala(false);
    item.SetColoringContentData(std::move(record));
  }
  const std::vector<std::string> mandalaNames(mandalas.rbegin(), mandalas.rend());
  const auto mandalaThumbnails = ReadThumbnails(mandalaNames);
  for (std::size_t i = 0; i < mandalaNames.size(); ++i) {
    if (!mandalaThumbnails[i]) continue;
    auto& item = Add(mandalaThumbnails[i], mandalaNames[i]);
    item.IsMandala(true);
    // Clears the record that a reused item may still hold from a page.
    item.SetColoringContentData(std::nullopt);
  }
  if (images.empty() && mandalas.empty()) ShowGalleryEmptyView();
  NameWorks(*parent);
}

bool GalleryContentManager::IsGalleryEmpty() const {
  return parent->GetAllInChildren<GalleryContentPooledObject>().empty();
}

void GalleryContentManager::SetActivateEditButtons(bool isActive) {
  for (auto* item : parent->GetAllInChildren<GalleryContentPooledObject>())
    item->SetActiveEditButton(isActive);
}

// The list and its edit button show together, and the intro text only in their place.
void GalleryContentManager::ShowEmptyView(bool empty) {
  galleryViewObj->SetActive(!empty);
  galleryIntroTextObj->SetActive(empty);
  galleryEditBtn->Owner().SetActive(!empty);
}

void GalleryRemoveButtonManager::Start() {
  removeBtn->onClick.Subscribe(*this, &GalleryRemoveButtonManager::ProcessOfContentRemoveOnMobileDevice);
}

void GalleryRemoveButtonManager::ProcessOfContentRemoveOnMobileDevice() {
  framework::PlayButtonSound();
  framework::ObNativePopupController::ShowPopup(
      Translate("pmbc_txt_delete_noti"), Translate("pmbc_txt_warning_delete_noti"), Translate("yes"),
      Translate("no"),
      [self = Handle<GalleryRemoveButtonManager>(this)] {
        if (self) self->Remove();
      },
      [] {});
}

// Asks the same question through the app's own popup: it is created first, then given its buttons,
// then shown.
void GalleryRemoveButtonManager::ProcessOfContentRemoveOnEditor() {
  auto& popup = *framework::SimplePopup::SimplePopupManager::Instance();
  popup.CreatePopup(Translate("pmbc_txt_warning_delete_noti"));
  popup.AddButton(Translate("yes"), [self = Handle<GalleryRemoveButtonManager>(this)] {
    if (self) self->Remove();
  });
  popup.AddButton(Translate("no"), [] {});
  popup.ShowPopup();
}

void GalleryRemoveButtonManager::Remove() {
  GalleryContentPooledObject& item = *galleryContentPooledObject;
  // Asked before the item is switched off, because that returns it to its pool, where it no longer
  // stands for this work.
  const bool wasPage = item.IsColoringContent();
  SaveSystem::Instance().RemoveGalleryDataOnMobileDevice(item.GetStoredFileName());
  // Also fetched while the item is still in the list, for the renumbering below.
  Object& list = *item.Owner().Parent();
  item.Owner().SetActive(false);
  NameWorks(list);
  UIManagerBridge& bridge = *UIManagerBridge::Instance();
  // Comes after the item is switched off, so that the last work no longer counts.
  if (bridge.IsGalleryEmpty()) bridge.ShowEmptyGalleryView();
  // Only pages mark the home and library tabs for a refresh; a mandala leaves both flags as they
  // are.
  if (wasPage) {
    *ColoringParameters::isNeedRefreshHome = true;
    *ColoringParameters::isNeedRefreshLibrary = true;
  }
}

}  // namespace screens
