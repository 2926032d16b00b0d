/*
 * Keeps the top windows of the five panels in step with their tabs, and runs the home's top panel.
 * A tab change goes through OnTab to ShowOnly, and the chosen panel is stored in the memorizer,
 * from which OnEnable restores it. The windows, the toggles and the enum are matched by position
 * alone, so their orders have to change together.
 */
#include "screens/main_older/older_panels.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/web/web.h"
#include "framework/services/account/membership_manager.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_scene_names.h"
#include "screens/main_older/older_widgets.h"

namespace screens::older {

using namespace engine;

// Searches the scene on each call and keeps no result. Null also when the object exists without
// the component.
MainPanelMemorizer* FindPanelMemorizer() {
  Object* storage = Scenes().Find(panelStorageName);
  return storage ? storage->Get<MainPanelMemorizer>() : nullptr;
}

std::array<Object*, 5> PanelUIManager::Windows() const {
  // In the order of `activePanel`: index 1 is the library's color window, index 3 the interactive
  // one.
  return {homeWindowObject.Get(), colorWindowObject.Get(), galleryWindowObject.Get(),
          interactiveWindowObject.Get(), mypageWindowObject.Get()};
}

void PanelUIManager::ShowOnly(activePanel panel) {
  const auto windows = Windows();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (windows[i]) windows[i]->SetActive(i == static_cast<std::size_t>(panel));
  }
}

void PanelUIManager::OnEnable() {
  const MainPanelMemorizer* memory = GetPanelMemorizer();
  // Sets the windows only; the toggles are left as they are. Without a memorizer the home is
  // shown.
  ShowOnly(memory ? memory->aPanel : activePanel::homePanel);
}

void PanelUIManager::Start() {
  if (Object* ui = Scenes().Find(uiManagerName)) uiMgr = ui->Get<MainSceneUIManager>();
  if (galleryEditBtn && uiMgr) {
    galleryEditBtn->onClick.Subscribe(*this, [this] {
      // Tested again at the click, because the manager may be gone by then.
      if (uiMgr) uiMgr->EditGalleryItems();
    });
  }
  const std::array toggles{homeBtn, coloringBtn, galleryBtn, interactiveBtn, mypageBtn};
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const auto panel = static_cast<activePanel>(i);
    // Each listener captures its own copy of `panel`; a reference to the loop's variable would
    // dangle.
    if (toggles[i])
      toggles[i]->onValueChanged.Subscribe(*this, [this, panel](bool isOn) { OnTab(panel, isOn); });
  }
}

void PanelUIManager::Update() {
  // Checked every frame, so the edit button goes and returns with the guide without any event
  // between them.
  if (galleryEditBtn && libImgGuide) galleryEditBtn->Owner().SetActive(!libImgGuide->IsActive());
}

void PanelUIManager::OnTab(activePanel panel, bool isOn) {
  Object* own = Windows().at(static_cast<std::size_t>(panel));
  // A tab going off hides just its own window. Moving from home to gallery therefore ends with the
  // gallery alone, whichever of the two toggles reports first.
  if (!isOn) {
    if (own) own->SetActive(false);
    return;
  }
  ShowOnly(panel);
  if (auto* memory = GetPanelMemorizer()) memory->aPanel = panel;
  // My page leaves the flag alone: after gallery then my page it is still true, after gallery then
  // home it is false.
  if (panel != activePanel::myPagePanel) currentGalleryView = panel == activePanel::galleryPanel;
}

void MainSceneTopPanelManager::Start() {
  if (Object* sound = Scenes().Find(soundSourceName)) audioSource = sound->Get<AudioSource>();
  if (audioSource) audioSource->playOnAwake = false;
  if (!MoreAppsBtn || !Web().IsReachable()) return;
  MoreAppsBtn->onClick.Subscribe(*this, [this] {
    PlayButtonAudioSource();
    framework::MembershipManager::MoveMoreApps();
  });
}

void MainSceneTopPanelManager::ApplyBasicButtonSound() {
  if (!audioSource) return;
  // Read anew for each sound, so a changed setting counts from the next click. With nothing stored
  // the volume is 0, which is silent.
  mSoundVolume = Preferences().GetFloat(MainSceneUIManager::SOUNDEFFECTS_PLAYER_PREFS, 0);
  audioSource->volume = mSoundVolume;
}

void MainSceneTopPanelManager::PlayButtonAudioSource() {
  ApplyBasicButtonSound();
  if (audioSource) audioSource->Play();
}

void MainSceneTopPanelManager::IsTopPanelActivate(bool isActive) {
  // Both or neither: if one is missing, the other keeps its state.
  if (!homePanelObj || !homeNotchTopAreaObj) return;
  homePanelObj->SetActive(isActive);
  homeNotchTopAreaObj->SetActive(isActive);
}

}  // namespace screens::older
