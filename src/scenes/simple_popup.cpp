/*
 * Builds the popup's canvas and its button as two templates, with empty texts, and provides them
 * under the paths that SimplePopupManager names.
 */
#include "scenes/simple_popup.h"

#include "framework/ui/simple_popup.h"
#include "scenes/pieces/controls.h"

namespace scenes {

using namespace engine;
using framework::SimplePopup::SimplePopupManager;

namespace {

constexpr float margin = 36;

void BuildPopupCanvas(Object& root) {
  MakeCanvas(root, theme::layer::popup);
  root.Add<CanvasGroup>();
  MakeBackdrop(root);

  Object& panel = Card(root, "Panel", Centred(660, 380));
  LinearLayout& row = MakeRow(panel, 18);
  row.padding.bottom = margin;
  row.alignment = {0.5f, 1};

  // The bottom inset is 2 * 36 + 88 = 160: the button row's height with a margin below and above
  // it, so the message ends before the buttons.
  Object& message = panel.AddChild("Message", Inset({margin, margin, margin, 2 * margin + theme::target}));
  // The panel's row would otherwise place the message beside the buttons as one more item.
  message.Add<IgnoresLayout>();
  Label(message, "Text", Whole(), "", {.size = 34});
}

void BuildPopupButton(Object& button) {
  button.transform = Sized(184, theme::target);
  MakeRaised(button, theme::white, theme::round);
  button.Add<Button>();
  Label(button, "Text", Inset({16, 16}), "", {.size = theme::buttonSize});
}

}  // namespace

void RegisterSimplePopup() {
  Resources().Provide<Template>(SimplePopupManager::canvasPath, {"SimplePopup", BuildPopupCanvas});
  Resources().Provide<Template>(SimplePopupManager::buttonPath, {"Button", BuildPopupButton});
}

}  // namespace scenes
