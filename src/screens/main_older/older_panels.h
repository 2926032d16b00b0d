#pragma once

#include <array>
#include <string>

#include "engine/media/audio_source.h"
#include "engine/ui/selectable.h"

// The pieces around the five panels of the older main screen.
namespace screens::older {

class MainSceneUIManager;

enum class activePanel { homePanel, libraryPanel, galleryPanel, activePanel, myPagePanel };

// The last panel and library category, for the whole run, on the persistent object "PanelStorage".
class MainPanelMemorizer : public engine::Component {
 public:
  activePanel aPanel = activePanel::homePanel;
  // Empty until a category is chosen.
  std::string categoryID;

  void SetActivePanel(activePanel panel) { aPanel = panel; }
};

// None when there is no "PanelStorage".
[[nodiscard]] MainPanelMemorizer* FindPanelMemorizer();

// Switches the top window of each panel with its tab, and remembers the panel.
class PanelUIManager : public engine::Component {
 public:
  engine::Handle<engine::Toggle> homeBtn;
  engine::Handle<engine::Toggle> coloringBtn;
  engine::Handle<engine::Toggle> galleryBtn;
  engine::Handle<engine::Toggle> interactiveBtn;
  engine::Handle<engine::Toggle> mypageBtn;
  // May be missing: the controller's own edit button then serves alone.
  engine::Handle<engine::Button> galleryEditBtn;
  engine::Handle<engine::Object> libImgGuide;
  engine::Handle<engine::Object> homeWindowObject;
  engine::Handle<engine::Object> colorWindowObject;
  engine::Handle<engine::Object> galleryWindowObject;
  engine::Handle<engine::Object> interactiveWindowObject;
  engine::Handle<engine::Object> mypageWindowObject;
  bool currentGalleryView = false;
  engine::Handle<MainSceneUIManager> uiMgr;
  engine::Event<> initializeFinish;

  [[nodiscard]] static MainPanelMemorizer* GetPanelMemorizer() { return FindPanelMemorizer(); }

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] std::array<engine::Object*, 5> Windows() const;
  void ShowOnly(activePanel panel);
  void OnTab(activePanel panel, bool isOn);
};

// Announce that their panel is shown or hidden.
class GalleryEventManager : public engine::Component {
 public:
  engine::Event<> galleryEnableEvent;
  engine::Event<> galleryDisableEvent;

  void OnEnable() override { galleryEnableEvent.Raise(); }
  void OnDisable() override { galleryDisableEvent.Raise(); }
};

class LibraryEventManager : public engine::Component {
 public:
  engine::Event<> libraryEnableEvent;
  engine::Event<> libraryDisableEvent;

  void OnEnable() override { libraryEnableEvent.Raise(); }
  void OnDisable() override { libraryDisableEvent.Raise(); }
};

// The home's top panel with its more-apps button, which works only if the start found a network.
class MainSceneTopPanelManager : public engine::Component {
 public:
  engine::Handle<engine::Object> homePanelObj;
  engine::Handle<engine::Object> homeNotchTopAreaObj;
  engine::Handle<engine::Button> MoreAppsBtn;
  engine::Handle<engine::AudioSource> audioSource;

  void Start() override;

  void ApplyBasicButtonSound();
  void PlayButtonAudioSource();
  void IsTopPanelActivate(bool isActive);

 private:
  float mSoundVolume = 1;
};

class MainSceneWindowManager : public engine::Component {};

}  // namespace screens::older
