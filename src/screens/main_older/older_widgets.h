#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/locale.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

// Small components of the older main screen and its scene.
namespace screens::older {

// The dim layer and the spinner of the object "LoadingPanel".
class LoadingPanelManager : public engine::Component {
 public:
  engine::Handle<engine::Object> panel;
  engine::Handle<engine::Object> image;

  void ActiveLoadingPanel(bool isActive);
  // Forever: every 5 s, takes the overlay away if it is up.
  engine::Routine DisableAutomatically();
};

// The covering panel of an older screen without a network: its retry tells once the network is back.
class NoInternetManager : public engine::Component {
 public:
  engine::Handle<engine::Button> retryBtn;
  engine::Event<> retryNetwork;

  void Start() override;
  engine::Routine ChangeColor();

 private:
  void Retry();
};

// A scroll view that hands a drag across its own axis to the scroll views around it.
class SmartScrollView : public engine::ScrollView {
 public:
  bool isParentDrag = false;

  void OnPotentialDrag(const engine::Touch& touch) override;
  void OnBeginDrag(const engine::Touch& touch) override;
  void OnDrag(const engine::Touch& touch) override;
  void OnEndDrag(const engine::Touch& touch) override;

  // Calls the action with every drag handler above the view, from its parent up.
  void DragEventToParent(const std::function<void(engine::DragHandler&)>& action) const;
};

// Shares a picture of the whole screen.
class ClickHandler : public engine::Component {
 public:
  int mLanguageType = 0;

  void Awake() override;

  static bool GETSystemLanguageType(engine::SystemLanguage& lang);
  void ShareSomething() { StartRoutine(ShareScreenshot()); }
  // The path of the screen as a PNG file; empty when it could not be written.
  [[nodiscard]] static std::string MakeSampleScreenShotImage();

 private:
  engine::Routine ShareScreenshot();
};

// Hides itself at the first touch on it.
class ClickArea : public engine::Component, public engine::PressHandler {
 public:
  void OnPointerDown(const engine::Touch& touch) override;
};

// The delete confirmation's texts.
struct Rosetta {
  static constexpr auto _yesTxt_ko = "네";
  static constexpr auto _yesTxt_en = "YES";
  static constexpr auto _noTxt_ko = "아니오";
  static constexpr auto _noTxt_en = "No";
  static constexpr auto _dialogEditIntroTxt_ko = "정말 색칠 기록을 삭제할까요?";
  static constexpr auto _dialogTitle_ko = "삭제";

  [[nodiscard]] static std::string YesTxt();
  [[nodiscard]] static std::string NoTxt();
  [[nodiscard]] static std::string DialogTitle();
  [[nodiscard]] static std::string DialogEditIntroTxt();
};

// The number of characters in UTF-8 text.
[[nodiscard]] int CharacterCount(std::string_view text);

// Breaks the my page's intro text into two lines after its first `index` characters.
class ModifiyText : public engine::Component {
 public:
  engine::Handle<engine::Text> myPageIntroTxt;
  int index = 0;

  void Start() override;
};

// Shows the tab bar's guide while it is enabled.
class ActiveTogether : public engine::Component {
 public:
  engine::Handle<engine::Object> togetherActiveObj;

  void OnEnable() override { ShowGuide(true); }
  void OnDisable() override { ShowGuide(false); }

 private:
  static void ShowGuide(bool isShown);
};

// Fits the my page's views to the screen's width.
class MyPageUIManagerScript : public engine::Component {
 public:
  engine::Handle<engine::Object> loginView;
  engine::Handle<engine::Object> settingSoundView;

  void Awake() override;
};

class ColoringModel {};
class SampleManager : public engine::Component {};

// Plays the source on "soundSource" at the stored effect volume, which it keeps in `volume`.
void PlaySoundSource(float& volume);

}  // namespace screens::older
