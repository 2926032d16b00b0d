/*
 * Assembles the older main scene and registers its builder together with the templates for its
 * dialog and buttons. BuildOlderMain first creates one MainSceneUIManager and passes it by
 * reference to the page builders, which fill it with handles to what they make; PanelUIManager
 * gathers the top windows and tab toggles in the same way. The order of the calls matters, because
 * the gallery puts its edit button into a window built earlier and later steps read handles set by
 * earlier ones. Cards, grids and dialogs shared with the newer main scene come from main_scene.
 */
#include "scenes/main_older/older_main_scene.h"

#include <fmt/format.h>

#include "coloring/older/older_names.h"
#include "content/server/network_manager.h"
#include "engine/graphics/svg_image.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "engine/ui/motion.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/sound/older/sound_managers.h"
#include "framework/sound/older/sound_ui_controller.h"
#include "scenes/device/device_screens.h"
#include "scenes/main/main_scene.h"
#include "scenes/pieces/boards.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/loading_overlay.h"
#include "screens/main/tabbar_manager.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_gallery.h"
#include "screens/main_older/older_home.h"
#include "screens/main_older/older_library.h"
#include "screens/main_older/older_page_buttons.h"
#include "screens/main_older/older_panels.h"
#include "screens/main_older/older_scene_names.h"
#include "screens/main_older/older_widgets.h"

namespace scenes {

using namespace engine;
using namespace screens::older;
using main_scene::FramedPicture;

namespace {

constexpr float topHeight = main_scene::topHeight;
constexpr float side = main_scene::side;
constexpr int bannerSlots = 3;
constexpr int homeSlots = 15;
// The number of slots made up front. The same builder is also left in the UI manager as a
// template, so slots added later can match these.
constexpr int librarySlots = 12;
constexpr Vec2 phoneCell{292, 319};
constexpr float filterBarHeight = 164;

// A pill with a word on it, for a page's badge.
SpritePtr BadgeFace(std::string_view word, std::string_view fill) {
  // Both values go into the markup exactly as given, fill first and word second, so the word must
  // not contain characters that XML reserves, such as & or <. A radius of 21 is half the height of
  // 42, which gives the pill fully round ends.
  return std::make_shared<Sprite>(SvgImage(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="92" height="42"><rect width="92" height="42" rx="21" fill="{}"/><text x="46" y="30" font-family="NanumSquareRound" font-weight="bold" font-size="24" fill="#fff" text-anchor="middle">{}</text></svg>)",
      fill, word)));
}

void BuildBannerStrip(Object& column, MainSceneUIManager& ui) {
  const bool isTablet = framework::FixedConstantData::HasTabletSizes();
  // The pitch is taken from the constants of the manager that slides the strip, so cards are
  // spaced by the same widths it declares. A width written here by hand could fall out of step
  // with it.
  const float pitch = isTablet ? HomeBannerScrollingManager::tabletBannerWidth
                               : HomeBannerScrollingManager::mobileBannerWidth;
  const Vec2 slot{pitch - 16, 280};
  Object& strip = column.AddChild("homeBanner", Sized(0, slot.y + 24));
  // This strip is a plain object, not a Scroller, so it needs its own clipping to hide the cards
  // that lie beyond its edges.
  strip.Add<Clip>();
  Object& content =
      strip.AddChild("bannerScrollContent", Pinned({0, 0.5f}, {0, 0}, {pitch * bannerSlots, slot.y}));
  // The strip slides by itself: as one picture, it costs one picture a frame to draw.
  content.Add<Layer>();
  strip.Add<HomeBannerScrollingManager>().bannerScrollContent = content;
  // Centres a card in the reference width. Say that width is 720 and the pitch 672: the slot is
  // 656, the margin (720 - 656) / 2 = 32, and the cards start at 32, 704 and 1376, each one pitch
  // further on.
  const float margin =
      ((isTablet ? framework::tabletReferenceSize.x : framework::phoneReferenceSize.x) - slot.x) / 2;
  for (int i = 0; i < bannerSlots; ++i) {
    Object& card =
        main_scene::PictureButton(content, fmt::format("bannerSlot{}", i),
                                  Pinned({0, 0.5f}, {margin + pitch * static_cast<float>(i), 0}, slot));
    FramedPicture<Image>(card);
    // Cards start hidden and are reached through the array, whose index equals the slot number.
    // The strip therefore shows nothing until a card is activated.
    card.SetActive(false);
    ui.homeBannerButtonArray.emplace_back(card);
  }
}

// A word from Pomberry on how to begin. A touch puts it away, with the marker over the library tab.
void BuildHomeGuide(Object& column) {
  Object& guide = column.AddChild("homeGuide", Sized(0, 132));
  Object& card = guide.AddChild("card", Inset({side, side, 0, 0}));
  // The card's shape has to accept touches, since the ClickArea sits on the parent object, which
  // has no picture of its own.
  MakeRaised(card, theme::blush, theme::cardRadius).raycastTarget = true;
  Art(card, "pomberry", Left(16, {100, 100}), "Art/pomberry");
  // The left inset clears the picture: it starts at 16 and is 100 wide, so it ends at 116 and
  // leaves a gap of 20 before the text.
  Label(card, "text", Inset({136, 24, 12, 12}), Translate("older_home_guide"),
        {theme::bodySize, theme::ink, TextAlign::Left});
  guide.Add<ClickArea>();
  guide.Add<ActiveTogether>();
}

void BuildHomePanel(Object& panel, MainSceneUIManager& ui) {
  Object& column = *Scroller(panel, "homeScroll", Whole(), Axis::Vertical).content;
  MakeColumn(column, 8, {.top = 4}).fitsContent = true;
  BuildBannerStrip(column, ui);
  BuildHomeGuide(column);
  Object& grid = column.AddChild("homeGrid");
  // As the library's grid.
  const bool isTablet = framework::IsTablet();
  auto& layout = main_scene::MakeGrid(grid, isTablet ? Vec2{274, 300} : phoneCell, isTablet ? 3 : 2);
  layout.spacing = isTablet ? Vec2{40, 38} : Vec2{48, 38};
  // Cells, gaps and padding add up to a full row. On a phone 2 x 292 + 48 + 2 x 44 = 720, on a
  // tablet 3 x 274 + 2 x 40 + 2 x 29 = 960. Changing one of these numbers means adjusting the
  // others. The values replace MakeGrid's defaults, so they are set after it.
  layout.padding.left = layout.padding.right = isTablet ? 29.0f : 44.0f;
  // Each face is drawn once, before the loop, and shared by all the slots through its pointer
  // instead of being rendered fifteen times.
  const SpritePtr fresh = BadgeFace("NEW", "#1B7F50");
  const SpritePtr hot = BadgeFace("HOT", "#C92A5E");
  for (int i = 0; i < homeSlots; ++i) {
    Object& card =
        main_scene::PictureButton(grid, fmt::format("homeSlot{}", i), Sized(phoneCell.x, phoneCell.y));
    auto& button = card.Require<Button>();
    button.image = FramedPicture<Image>(card);
    auto& slot = card.Add<HomeButtonManager>();
    slot.thumbnailBtn = button;
    slot.newSprite = fresh;
    slot.hotSprite = hot;
    // One badge serves for both words: its image is left without a sprite, and the slot holds the
    // NEW and HOT faces to choose from. Its 92 by 42 matches the size of the drawn pill, so the
    // face is not stretched.
    Object& badge = card.AddChild("badge", TopLeft(-4, -10, {92, 42}));
    badge.Add<Image>();
    badge.SetActive(false);
    slot.newhotbtn = badge;
    // Hidden like the banners. The handle is stored all the same, so the array has fifteen entries
    // in slot order, whether or not a card is showing.
    card.SetActive(false);
    ui.homeCollectionButtonArray.emplace_back(card);
  }
}

// Serves both for the slots made at once and as the template in the UI manager. Each slot comes
// out inactive, so whoever makes one has to activate it before it can be seen.
void BuildLibrarySlot(Object& slot) {
  slot.transform = Sized(phoneCell.x, phoneCell.y);
  MakeRaised(slot, theme::white, theme::cardRadius);
  auto& button = slot.Add<Button>();
  button.pressedScale = 0.95f;
  FramedPicture<RawImage>(slot);
  slot.Add<CollectionButtonManager>().thumbnailBtn = button;
  slot.SetActive(false);
}

void BuildLibraryPanel(Object& panel, MainSceneUIManager& ui) {
  panel.Add<LibraryEventManager>();
  Object& bar = *Scroller(panel, "filterBar", TopStrip(filterBarHeight), Axis::Horizontal).content;
  LinearLayout& row = MakeRow(bar, 20);
  row.fitsContent = true;
  row.padding = {side, side};
  // The content objects are stored, not the scrollers around them, so children added through these
  // handles join the scrolled row or grid. The filter row has no buttons yet.
  ui.coloringFilterScrollContent = bar;
  Object& pages = *Scroller(panel, "pageGrid", Inset({.top = filterBarHeight}), Axis::Vertical).content;
  main_scene::MakeGrid(pages, phoneCell, 2);
  ui.coloringGridScrollContent = pages;
  ui.librarySlotTemplate = BuildLibrarySlot;
  for (int i = 0; i < librarySlots; ++i)
    ui.libraryButtonArray.emplace_back(pages.Instantiate("slot", BuildLibrarySlot));
}

void BuildGalleryPanel(Object& panel, MainSceneUIManager& ui, Object& topWindow) {
  panel.Add<GalleryEventManager>();
  ScrollView& view = Scroller(panel, "galleryView", Whole(), Axis::Vertical);
  main_scene::MakeGrid(*view.content, phoneCell, 2);
  ui.galleryView = view.Owner();
  ui.galleryGridScrollContent = view.content;
  // Lies in the top window, although the gallery builder makes it. The handle stays in the UI
  // manager just until BuildOlderMain moves it to the window manager.
  ui.galleryEditBtn = RoundButton(topWindow, "galleryEditBtn", "edit", TopRight(side - 8, 14));

  Object& empty = panel.AddChild("galleryIntroText", Centred(560, 0, {0, 40}));
  MakeColumn(empty, 24).fitsContent = true;
  Art(empty, "pomberry", Sized(0, 300), "Art/pomberry-painting");
  Prose(empty, "title", Translate("gallery_empty_title"), {theme::titleSize, theme::deepBerry});
  Prose(empty, "text", Translate("gallery_empty_text"), {.color = theme::softInk});
  // Hidden at the start, unlike the grid, so the hint for an empty gallery does not appear before
  // something activates it.
  empty.SetActive(false);
  ui.galleryIntroText = empty;
}

void BuildMandalaPanel(Object& panel, MainSceneUIManager& ui) {
  ui.mandalaBtn = main_scene::MandalaInvitation(panel);
  ui.interactiveAdArea = panel.AddChild("interactiveADArea", BottomStrip(0));
}

void BuildMyPagePanel(Object& panel, MainSceneUIManager& ui) {
  Object& column = *Scroller(panel, "mypageScroll", Whole(), Axis::Vertical).content;
  MakeColumn(column, 28, {side, side, 16, 40}).fitsContent = true;
  panel.Add<SampleManager>();

  // The greeting's first line is its own text, so the break falls between the two in every language.
  const std::string greeting = Translate("older_mypage_greeting");
  // The two translations are joined with nothing between them, so any space between greeting and
  // text has to come from the translations themselves.
  Text& introText = Prose(column, "myPageIntroTxt", greeting + Translate("older_mypage_intro"),
                          {theme::bodySize, theme::softInk});
  auto& intro = introText.Owner().Add<ModifiyText>();
  intro.myPageIntroTxt = introText;
  // Marks where the greeting ends, counted in characters because the size of a std::string is in
  // bytes. A Hangul syllable takes three bytes in UTF-8, so a greeting of five would give 15
  // instead of 5.
  intro.index = CharacterCount(greeting);

  const main_scene::LoginControls login =
      main_scene::LoginCard(column, {"mpLoginView", "mpLoginBtn", "mpSignupBtn"});
  ui.mpLoginBtn = login.signIn;
  ui.mpSignupBtn = login.signUp;
  ui.mpLoginView = login.card;

  Object& account = main_scene::SectionCard(column, "mpMembershipView");
  Object& line = account.AddChild("account", Sized(0, theme::target));
  ui.accountInfo1 = RoundButton(line, "accountInfo1", "person", Left(0), theme::sky);
  ui.mpUserAccount =
      Label(line, "mpUserAccount", Inset({110, 0, 0, 0}), "", {theme::bodySize, theme::ink, TextAlign::Left});
  ui.mpMembershipSignoutBtn = PillButton(account, "mpMembershipSignoutBtn", Sized(0, theme::target),
                                         Translate("mypage_signout"), theme::white, "sign-out");
  ui.mpMembershipView = account;
  // The login card above stays active, so exactly one of the two account cards is visible when the
  // page is built.
  account.SetActive(false);

  const main_scene::VolumeControls volumes = main_scene::VolumeCard(column, "settingSoundView");
  auto& sound = volumes.card.Add<framework::SoundUIController>();
  sound.bgVolumeSlider = volumes.music;
  sound.soundVolumeSlider = volumes.effects;
  // Each slider reports to its own method, music to UpdateVolume and effects to
  // UpdateSoundEffectVolume. The controller receives both sliders before the subscriptions, so it
  // already holds them when the first change arrives.
  volumes.music.onValueChanged.Subscribe(sound, &framework::SoundUIController::UpdateVolume);
  volumes.effects.onValueChanged.Subscribe(sound, &framework::SoundUIController::UpdateSoundEffectVolume);

  Object& share = main_scene::SectionCard(column, "shareView");
  // The handler sits on the card, while the button inside only forwards its click to
  // ShareSomething.
  auto& screenshot = share.Add<ClickHandler>();
  PillButton(share, "shareBtn", Sized(0, theme::target), Translate("older_mypage_share"), theme::sky, "share")
      .onClick.Subscribe(screenshot, &ClickHandler::ShareSomething);

  Object& legal = main_scene::SectionCard(column, "legal");
  ui.personalInfoBtn = PillButton(legal, "personalInfoBtn", Sized(0, theme::target),
                                  Translate("mypage_privacy"), theme::white, "shield");
  ui.serviceUsageInfoBtn = PillButton(legal, "serviceUsageInfoBtn", Sized(0, theme::target),
                                      Translate("mypage_terms"), theme::white, "document");
  ui.openSourceInfoBtn = PillButton(legal, "openSourceInfoBtn", Sized(0, theme::target),
                                    Translate("mypage_licences"), theme::white, "info");
  ui.mpAdSpaceArea = column.AddChild("mpAdSpaceArea", Sized(0, 0));
}

// Fills the window manager with the five top windows. It has to run before the gallery is built,
// which needs the gallery window as the parent for its edit button.
void BuildTopWindows(Object& top, PanelUIManager& windows, MainSceneUIManager& ui) {
  Object& home = top.AddChild("homeTop", Whole());
  Label(home, "title", Inset({side, 120, 24, 16}), Translate("app_name"),
        {theme::titleSize, theme::deepBerry, TextAlign::Left})
      .wraps = false;
  auto& topPanel = home.Add<MainSceneTopPanelManager>();
  topPanel.homePanelObj = home;
  // A sibling of the home window rather than a child, so switching that window off leaves this
  // object's own state alone.
  topPanel.homeNotchTopAreaObj = top.AddChild("homeNotchTop", Sized(0, 0));
  topPanel.MoreAppsBtn = RoundButton(home, "MoreAppsBtn", "apps", TopRight(side - 8, 14));
  windows.homeWindowObject = home;
  windows.colorWindowObject = main_scene::TopWindow(top, "libraryTop", "library", "tab_library").window;
  // Uses the library window through the handle set in the statement before, so the two cannot
  // change places.
  ui.ResetGridPosBtn =
      RoundButton(*windows.colorWindowObject, "ResetGridPosBtn", "chevron-up", TopRight(side - 8, 14));
  windows.galleryWindowObject = main_scene::TopWindow(top, "galleryTop", "gallery", "tab_gallery").window;
  windows.interactiveWindowObject = main_scene::TopWindow(top, "mandalaTop", "mandala", "tab_mandala").window;
  windows.mypageWindowObject = main_scene::TopWindow(top, "mypageTop", "person", "tab_mypage").window;
}

// Makes the shared tab bar and gives its toggles to the window manager. The guide is anchored at
// 0.3 of the width because the second of five equal tabs runs from 0.2 to 0.4, and 0.3 is its
// middle.
void BuildTabbar(Object& canvas, PanelUIManager& windows) {
  Object& bar = canvas.AddChild("tabbar", Sized(0, main_scene::tabbarHeight));
  screens::TabbarManager& manager = main_scene::MakeTabbar(bar);
  const std::array tags{homeToggleTag, colorToggleTag, galleryToggleTag, interactiveToggleTag,
                        myPageToggleTag};
  const std::array toggles{manager.homeBtnToggle, manager.coloringBtnToggle, manager.galleryBtnToggle,
                           manager.interactiveBtnToggle, manager.mypageBtnToggle};
  // Tags and toggles are paired by position, so both lists must keep the same order and length.
  // Swapping two entries in one of them would give a tab its neighbour's tag.
  for (std::size_t i = 0; i < tags.size(); ++i) toggles[i]->Owner().tag = tags[i];
  windows.homeBtn = manager.homeBtnToggle;
  windows.coloringBtn = manager.coloringBtnToggle;
  windows.galleryBtn = manager.galleryBtnToggle;
  windows.interactiveBtn = manager.interactiveBtnToggle;
  windows.mypageBtn = manager.mypageBtnToggle;
  manager.tabbarAdArea = canvas.AddChild("tabbarAdArea", Sized(0, 0));
  // Over the library, the second of the five tabs.
  Object& guide = bar.AddChild("guide", Pinned({0.3f, 1}, {0, 34}, {64, 64}));
  MakeRaised(guide, theme::sun, theme::round);
  Icon(guide, Whole(12), "chevron-down", theme::ink);
  // Keeps the marker out of the bar's own arrangement, so it stays at its anchor and does not take
  // space like a further tab.
  guide.Add<IgnoresLayout>();
  manager.guideObject = guide;
  manager.guideObject->SetActive(false);
}

// In the panels' place, over them, so that the tabs and the top windows stay within reach.
void BuildNoInternetPanel(Object& panels, MainSceneUIManager& ui) {
  Object& panel = panels.AddChild("noInternetPanel", Whole());
  // On the panel itself, which its retry hides.
  panel.Add<NoInternetManager>().retryBtn = main_scene::NoInternetDialog(panel);
  // The panel waits, inactive, above the five pages. It comes over them because BuildOlderMain
  // adds it to the same parent after they have been created.
  panel.SetActive(false);
  ui.noInternetPanel = panel;
}

void BuildLoadingPanel(Object& scene) {
  auto& overlay = LoadingOverlay(scene);
  overlay.Owner().name = loadingPanelName;
  auto& manager = overlay.Owner().Add<LoadingPanelManager>();
  manager.panel = overlay.overlay;
  // Depends on LoadingOverlay naming a child "disc"; the manager gets its image through that name
  // alone.
  manager.image = overlay.overlay->Find("disc");
}

// The tune plays on through the coloring screens: the first copy is kept, and later ones go at once.
void BuildMusic(Object& canvas) {
  Object& music = canvas.AddChild("bgMusic", Sized(0, 0));
  // Needed because the canvas is turned into a column: without it, this object would be arranged
  // among the visible rows.
  music.Add<IgnoresLayout>();
  music.tag = framework::musicSourceTag;
  music.Add<framework::SoundDoNotDestroy>();
  auto& tune = music.Add<AudioSource>();
  tune.clip = Resources().Load<const AudioClip>(std::string("Sound/") + framework::SoundParameter::BGM);
  tune.loop = true;
  tune.playOnAwake = true;
  music.Add<framework::SoundManager>();
}

// Builds the helper objects first, then the visible rows from top to bottom: top windows, panels,
// tab bar. The UI manager must exist before any page builder runs, since they all write into it.
void BuildOlderMain(Object& scene) {
  Object& canvas = Page(scene, theme::cream);
  Object& holder = canvas.AddChild(uiManagerName, Sized(0, 0));
  holder.Add<IgnoresLayout>();
  auto& ui = holder.Add<MainSceneUIManager>();
  ui.networkMgr = holder.Add<content::older::NetworkManager>();
  ui.watermarkTexture = RenderedArt("Art/watermark-ko", 512);
  ui.watermarkTexture_EN = RenderedArt("Art/watermark-en", 512);
  Object& maker = canvas.AddChild(buttonMakerName, Sized(0, 0));
  maker.Add<IgnoresLayout>();
  maker.Add<ButtonMaker>();
  Object& sound = canvas.AddChild(soundSourceName, Sized(0, 0));
  sound.Add<IgnoresLayout>();
  sound.Add<AudioSource>().clip = Resources().Load<const AudioClip>("Sound/02_button");
  sound.tag = framework::effectSourceTag;
  sound.Add<framework::SoundEffectSoundManager>();
  BuildMusic(canvas);
  // The helpers made so far are children of the same canvas, and each carries IgnoresLayout, so
  // the column arranges just the rows added from here on.
  MakeColumn(canvas, 0);
  auto& column = *canvas.Get<LinearLayout>();

  Object& top = canvas.AddChild("topPanels", Sized(0, topHeight));
  auto& windows = top.Add<PanelUIManager>();
  BuildTopWindows(top, windows, ui);
  Object& panels = canvas.AddChild("panels", Sized(0, 0));
  // The panels ask for no height themselves; as the column's filler they take what the top windows
  // and the tab bar leave over.
  column.filler = panels;
  // All five panels are created before any is filled, which also fixes their order below the
  // common parent.
  ui.homePanel = panels.AddChild("homePanel", Whole());
  ui.coloringPanel = panels.AddChild("libraryPanel", Whole());
  ui.galleryPanel = panels.AddChild("galleryPanel", Whole());
  ui.interactivePanel = panels.AddChild("mandalaPanel", Whole());
  ui.mypagePanel = panels.AddChild("mypagePanel", Whole());
  BuildHomePanel(*ui.homePanel, ui);
  BuildLibraryPanel(*ui.coloringPanel, ui);
  BuildGalleryPanel(*ui.galleryPanel, ui, *windows.galleryWindowObject);
  // The edit button shows exactly while the empty gallery's guide is hidden; wired by the windows alone.
  windows.galleryEditBtn = std::exchange(ui.galleryEditBtn, {});
  // Read from the UI manager, so it must follow BuildGalleryPanel. The exchange above has emptied
  // the manager's own edit button handle, and code after it has to use the one in windows.
  windows.libImgGuide = ui.galleryIntroText;
  BuildMandalaPanel(*ui.interactivePanel, ui);
  BuildMyPagePanel(*ui.mypagePanel, ui);
  BuildNoInternetPanel(panels, ui);
  BuildTabbar(canvas, windows);
  // Beside the tab bar's own room, not below it.
  ui.bottomAdSpaceArea = canvas.AddChild("bottomAdSpaceArea", BottomStrip(0));
  ui.bottomAdSpaceArea->Add<IgnoresLayout>();

  // A separate canvas on the popup layer, next to the page and not inside it, so that dialogs
  // placed here are independent of the page's column.
  Object& dialogs = scene.AddChild("TopPanelCanvas");
  dialogs.tag = topPanelCanvasTag;
  MakeCanvas(dialogs, theme::layer::popup);
  BuildLoadingPanel(scene);
}

// Connects the shared dialog to two components on one object. The cancel control is passed as a
// Button, the others as their owning objects, so those can be shown or hidden as a whole.
void BuildFinishedDialog(Object& panel) {
  panel.transform = Whole();
  const main_scene::FinishedPictureControls controls = main_scene::FinishedPictureDialog(panel);
  auto& dialog = panel.Add<SucceedDialogManager>();
  dialog.cancelBtn = controls.cancel;
  dialog.succeedBtnArea = controls.succeed.Owner();
  dialog.resetBtnArea = controls.reset.Owner();
  dialog.saveBtn = controls.save.Owner();
  dialog.shareBtn = controls.share.Owner();
  panel.Add<SucceedPopupMgr>().thumbnailView = controls.thumbnail;
}

// Sets neither a size nor a picture, so whoever creates the button has to supply both. The button
// and the object share one image, as in the library's other filters.
void BuildFilterButton(Object& button) {
  auto& face = button.Add<Image>();
  button.Add<Button>().image = face;
  // Its click sound is its own.
  button.Add<AudioSource>().clip = Resources().Load<const AudioClip>("Sound/02_button");
}

// Used for the phone and the tablet template alike, and for that reason sets no size of its own.
// The delete button receives the whole card as its root, not just itself.
void BuildGalleryItem(Object& item) {
  MakeRaised(item, theme::white, theme::cardRadius);
  auto& open = item.Add<Button>();
  open.pressedScale = 0.95f;
  open.image = FramedPicture<Image>(item);
  item.Add<GalleryButtonManager>().thumbnailBtn = open;
  Button& remove = RoundButton(item, "delete", "trash", TopRight(-8, -8), theme::deepBerry);
  remove.Owner().Add<GalleryEditButtonManager>().rootObject = item;
}

void BuildPlainButton(Object& button) {
  MakeRaised(button, theme::white, theme::cardRadius);
  button.Add<Button>();
}

}  // namespace

// Passes on builder functions and builds nothing itself, so it is cheap to call early. It has to
// run before the scene is loaded or a template is requested by its path. Two gallery paths share
// one builder and differ in the object name.
void RegisterOlderMainScene() {
  Scenes().Register(coloring::older::mainScene, BuildOlderMain);
  ProvideTemplate(finishedDialogPath, "SuccedDrawmagePanel", BuildFinishedDialog);
  ProvideTemplate(filterButtonPath, "LibraryFilterBtn", BuildFilterButton);
  ProvideTemplate(galleryButtonPath, "GalleryBtn", BuildGalleryItem);
  ProvideTemplate(galleryTabletButtonPath, "GalleryBtn_Tablet", BuildGalleryItem);
  ProvideTemplate(plainButtonPath, "Button", BuildPlainButton);
}

}  // namespace scenes
