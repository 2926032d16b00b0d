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
  MakeBackdrop(panel);
  auto& manager = panel.Add<SuccedDrawPanelManager>();
  screen.panel = panel;
  screen.succeedDrawPanelManager = manager;
  manager.waterMarkEN = RenderedArt("Art/watermark-en", 512);
  manager.waterMarkKO = RenderedArt("Art/watermark-ko", 512);

  Object& dialog = Dialog(panel, "dialog", 640);
  manager.cancelBtn = RoundButton(dialog, "cancelBtn", "close", TopRight(-16, -16));
  manager.cancelBtn->Owner().Add<IgnoresLayout>();
  manager.thumbnailView = PictureCard(dialog, "thumbnailView", Sized(0, 540));
  Object& first = Row(dialog, "continueRow", Sized(0, 200), 90);
  manager.succeedBtn =
      ActionButton(first, "succeedBtn", "brush", theme::deepLeaf, Translate("finished_continue"));
  manager.resetBtn =
      ActionButton(first, "resetBtn", "restart", theme::deepBerry, Translate("finished_restart"));
  Object& second = Row(dialog, "keepRow", Sized(0, 200), 90);
  manager.saveBtn = ActionButton(second, "saveBtn", "download", theme::sun, Translate("finished_save"));
  manager.shareBtn = ActionButton(second, "shareBtn", "share", theme::deepGrape, Translate("finished_share"));
  manager.shareBtn->onClick.Subscribe(manager, &SuccedDrawPanelManager::ShareAction);
}

void BuildNoInternetPanel(Object& scene) {
  Object& root = scene.AddChild("NoInternetCanvas");
  auto& manager = root.Add<NoInternetManager>();
  manager.mainCanvasScaler = MakeCanvas(root, theme::layer::panel);
  Object& panel = root.AddChild("noInternetPanel", Whole());
  MakeBackdrop(panel);
  Object& dialog = Dialog(panel, "dialog");
  Art(dialog, "pomberry", Sized(0, 240), "Art/pomberry-sad");
  Prose(dialog, "title", Translate("no_internet_title"), {theme::titleSize, theme::deepBerry});
  Prose(dialog, "text", Translate("no_internet_text"), {.color = theme::softInk});
  manager.retryBtn = PillButton(dialog, "retryBtn", Sized(0, theme::target), Translate("no_internet_retry"),
                                theme::deepBerry, "restart");
  manager.noInternetPanel = panel;
}

}  // namespace scenes::main_scene
