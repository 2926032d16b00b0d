/*
 * Builds two overlays of the main screen: the dialog for a finished picture and the notice that
 * there is no internet. For each, one function lays out the dialog and returns its controls, and
 * another creates the panel, adds the manager components and hands those controls to them. The
 * layout functions know nothing of the managers, so they can be used with others.
 */
#include "engine/storage/translations.h"
#include "scenes/main/main_scene.h"
#include "scenes/pieces/boards.h"
#include "scenes/pieces/controls.h"
#include "screens/main/main_shell.h"
#include "screens/main/succeed_draw_screen.h"

namespace scenes::main_scene {

using namespace engine;
using namespace screens;

void BuildSucceedDrawPanel(Object& scene) {
  Object& root = scene.AddChild("SucceedDrawCanvas");
  MakeCanvas(root, theme::layer::popup);
  auto& screen = root.Add<SucceedDrawScreenManager>();
  Object& panel = root.AddChild("succeedDrawPanel", Whole());
  auto& manager = panel.Add<SuccedDrawPanelManager>();
  screen.panel = panel;
  screen.succeedDrawPanelManager = manager;
  // Both languages' watermarks are handed over, so the choice between them is left to the manager.
  manager.waterMarkEN = RenderedArt("Art/watermark-en", 512);
  manager.waterMarkKO = RenderedArt("Art/watermark-ko", 512);

  const FinishedPictureControls controls = FinishedPictureDialog(panel);
  manager.cancelBtn = controls.cancel;
  manager.thumbnailView = controls.thumbnail;
  manager.succeedBtn = controls.succeed;
  manager.resetBtn = controls.reset;
  manager.saveBtn = controls.save;
  manager.shareBtn = controls.share;
  // Sharing is the one action connected here; the other buttons are just handed to the manager.
  manager.shareBtn->onClick.Subscribe(manager, &SuccedDrawPanelManager::ShareAction);
}

FinishedPictureControls FinishedPictureDialog(Object& panel) {
  MakeBackdrop(panel);
  Object& dialog = Dialog(panel, "dialog", 640);
  Button& cancel = RoundButton(dialog, "cancelBtn", "close", TopRight(-16, -16));
  // The dialog stacks its children in a column, so without this the button would take a place in
  // it. The negative offsets above push it 16 units past the corner.
  cancel.Owner().Add<IgnoresLayout>();
  RawImage& thumbnail = PictureCard(dialog, "thumbnailView", Sized(0, 540));
  Object& first = Row(dialog, "continueRow", Sized(0, 200), 90);
  Button& succeed =
      ActionButton(first, "succeedBtn", "brush", theme::deepLeaf, Translate("finished_continue"));
  Button& reset = ActionButton(first, "resetBtn", "restart", theme::deepBerry, Translate("finished_restart"));
  Object& second = Row(dialog, "keepRow", Sized(0, 200), 90);
  Button& save = ActionButton(second, "saveBtn", "download", theme::sun, Translate("finished_save"));
  Button& share = ActionButton(second, "shareBtn", "share", theme::deepGrape, Translate("finished_share"));
  // The values are matched by position, and five of the six are buttons, so a swapped pair would
  // still compile.
  return {cancel, thumbnail, succeed, reset, save, share};
}

void BuildNoInternetPanel(Object& panels, Canvas& mainCanvas, ColoringPanelManager& panelManager) {
  // The manager sits on the panels' holder and not on the panel it controls, so it does not depend
  // on that panel being active.
  auto& manager = panels.Add<NoInternetManager>();
  manager.mainCanvasScaler = mainCanvas;
  manager.panelManager = panelManager;
  Object& panel = panels.AddChild("noInternetPanel", Whole());
  manager.retryBtn = NoInternetDialog(panel);
  manager.noInternetPanel = panel;
}

Button& NoInternetDialog(Object& panel) {
  // It stops touches to the panel below but is no dialog of its own, so the back key stays the screen's.
  auto& ground = panel.Add<Shape>();
  ground.color = theme::dimming;
  // A plain shape does the work of a backdrop here: it takes the touches that land beside the
  // dialog.
  ground.raycastTarget = true;
  Object& dialog = Dialog(panel, "dialog");
  Art(dialog, "pomberry", Sized(0, 240), "Art/pomberry-sad");
  Prose(dialog, "title", Translate("no_internet_title"), {theme::titleSize, theme::deepBerry});
  Prose(dialog, "text", Translate("no_internet_text"), {.color = theme::softInk});
  return PillButton(dialog, "retryBtn", Sized(0, theme::target), Translate("no_internet_retry"),
                    theme::deepBerry, "restart");
}

}  // namespace scenes::main_scene
