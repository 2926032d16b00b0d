#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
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

// The settings and account popup above the current scene.
void OpenAccountPopup();

// The touchable of the touch dispatcher's sample: a finger drags it, and a tap bounces it.
class SampleTouchable final : public framework::ObBaseInteractive {};

}  // namespace screens
