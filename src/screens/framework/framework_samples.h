#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/services/account/ob_kov_info_popup.h"
#include "framework/ui/ob_base_interactive.h"

namespace screens {

// Downloads the content list's files of the content language at a press, with a bar for the file that is
// coming and a line that says how it went.
class ContentsDownloadPanel : public engine::Component {
 public:
  engine::Handle<engine::Button> downloadButton;
  // Stretched across its parent as far as the download has come.
  engine::Handle<engine::Object> progressFill;
  engine::Handle<engine::Text> statusText;

  void Awake() override;
  void OnDestroy() override;

 private:
  // The downloader outlives the panel.
  static std::function<void(float)> ProgressShownOn(engine::Handle<ContentsDownloadPanel> panel);
  engine::Routine Download();
  void ShowProgress(float progress);
  void ShowOutcome();
};

// Sets up an account popup that stays open, once its parts are awake.
class AccountPopupHost : public engine::Component {
 public:
  engine::Handle<framework::ObKOVInfoPopup> popup;

  void Start() override { popup->SettingPopupInfo(); }
};

// The touchable of the touch dispatcher's sample: a finger drags it, and a tap bounces it.
class SampleTouchable final : public framework::ObBaseInteractive {};

}  // namespace screens
