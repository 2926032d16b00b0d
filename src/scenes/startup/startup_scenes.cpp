/*
 * Builds the intro, the two title scenes and the policy popup, and registers them by scene name or
 * template path. Each scene starts from Page and ClipScreen, which put a video player on the page
 * and its picture on a child; the script that runs the scene then goes onto the same page. The
 * builders also wire the handles between components, and leave most texts empty.
 */
#include "scenes/startup/startup_scenes.h"

#include "coloring/older/older_names.h"
#include "content/server/server_data_cache_manager.h"
#include "engine/storage/translations.h"
#include "engine/ui/video_image.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/localized_widgets.h"
#include "framework/ui/push_agree_dialog.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "screens/startup/intro_script.h"
#include "screens/startup/title_video_manager.h"
#include "screens/startup/title_video_scene_manager.h"

namespace scenes {

using namespace engine;
using framework::ColoringParameters;
using screens::IntroScript;
using screens::PolicyPopup;
using screens::TitleVideoManager;
using screens::TitleVideoSceneManager;

namespace {

// The whole screen shows the clip, cut to its shape.
VideoPlayer& ClipScreen(Object& page) {
  // The player sits on the page itself, beside the scene's script, and only the picture is a
  // child. Pieces added to the page later come after the clip among its children.
  auto& player = page.Add<VideoPlayer>();
  auto& picture = page.AddChild("clip", Whole()).Add<VideoImage>();
  picture.player = player;
  picture.fit = Fit::Cover;
  return player;
}

void BuildIntro(Object& scene) {
  Object& page = Page(scene, theme::sky);
  ClipScreen(page);
  // The intro leads to TitleScene, which RegisterStartupScenes registers under the same constant.
  page.Add<IntroScript>().nextSceneName = ColoringParameters::TitleScene;
  scene.AddChild("PushAgreeManager").Add<framework::PushAgreeDialog>();
}

void BuildTitle(Object& scene) {
  Object& page = Page(scene, theme::sky);
  ClipScreen(page);
  auto& title = page.Add<TitleVideoSceneManager>();
  auto& progress = page.Add<content::ServerDataCacheManager>();
  // The handles form a chain: the title holds the cache manager, which holds the download manager
  // and the text it writes to.
  progress.dataDownloadManager = page.Add<content::DataDownloadManager>();
  // The clips end on a cream ground, on which the words can be read.
  progress.loadingText =
      Label(page, "loadingText", Bottom(96, {480, 72}), "", {theme::bodySize, theme::deepBerry});
  title.serverDataCacheManager = progress;
}

// The progress text, its first child, with a spinner before it. The clips end on a cream ground, on which the
// words can be read.
Object& LoadingCanvas(Object& page, std::string name, const Place& place) {
  Object& canvas = page.AddChild(std::move(name), place);
  Label(canvas, "loadingText", Inset({72, 0, 0, 0}), "", {theme::bodySize, theme::deepBerry});
  Spinner(canvas, Left(28, {48, 48}));
  // Starts hidden; whoever holds the canvas has to switch it on.
  canvas.SetActive(false);
  return canvas;
}

void BuildOlderTitle(Object& scene) {
  Object& page = Page(scene, theme::sky);
  ClipScreen(page);
  auto& title = page.Add<TitleVideoManager>();
  title.networkMgr = page.AddChild("NetworkManager").Add<content::older::NetworkManager>();
  // The three canvases are told apart by their position in this list, so their order must stay:
  // wide, tallest, tall. They differ in name and in their distance from the bottom: 72, 150 and
  // 96.
  title.loadingCanvas = {LoadingCanvas(page, "loadingWide", Bottom(72, {420, 80})),
                         LoadingCanvas(page, "loadingTallest", Bottom(150, {420, 80})),
                         LoadingCanvas(page, "loadingTall", Bottom(96, {420, 80}))};
}

// The rows are read by a grown-up, so their words are large: the size that the app's own terms row is given.
void BuildPolicyRow(Object& list, std::string name) {
  // The width of 0 is no mistake to fill in: the checklist's column stretches each row across.
  Object& row = list.AddChild(std::move(name), Sized(0, 190));
  CheckBox(row, "check_btn", Left(0));
  // The left inset of 104 leaves room for the check box, and the 56 at the bottom for the link,
  // which is 56 high. Of the row's 190 that leaves 134 for the message.
  Text& message = Label(row, "message", Inset({104, 0, 0, 56}), "", {46, theme::ink, TextAlign::Left});
  auto& sizes = message.Owner().Add<framework::TextUtility>();
  sizes.ko_textSize = 50;
  sizes.en_textSize = 46;
  Object& link = row.AddChild("link_btn", BottomLeft(100, 0, {220, 56}));
  link.Add<Button>();
  Label(link, "txt", Whole(), "", {theme::buttonSize, theme::deepGrape, TextAlign::Left});
}

void BuildPolicyPopup(Object& object) {
  MakeCanvas(object, theme::layer::popup);
  MakeBackdrop(object);
  object.Add<PolicyPopup>();
  Object& root = Dialog(object, "root", 640);
  Art(root, "pomberry", Sized(0, 150), "Art/pomberry");
  Prose(root, "txt_title", "", {56, theme::deepBerry});
  Object& list = root.AddChild("checklist");
  MakeColumn(list, 12).fitsContent = true;
  for (const char* row : {"privacy", "terms", "terms_app"}) BuildPolicyRow(list, row);
  // The width is again left to the dialog's column.
  Button& ok = PillButton(root, "ok_btn", Sized(0, theme::target), "");
  // PillButton names its text "label". It is renamed so that the popup's texts share the "txt_"
  // prefix; the result of Find is used unchecked, so that child must exist.
  ok.Owner().Find("label")->name = "txt_ok";
}

}  // namespace

void RegisterStartupScenes() {
  Scenes().Register(ColoringParameters::IntroScene, BuildIntro);
  Scenes().Register(ColoringParameters::TitleScene, BuildTitle);
  Scenes().Register(coloring::older::titleScene, BuildOlderTitle);
  ProvideTemplate(PolicyPopup::path, "PolicyCanvas", BuildPolicyPopup);
}

}  // namespace scenes
