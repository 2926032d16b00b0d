/*
 * Builds the object trees of the five main tabs: home, library, gallery, mandala and my page. Each
 * panel builder takes a panel that already exists, adds the tab's manager to it, creates the
 * controls and stores handles to them in that manager. What the rest of the scene needs is then
 * handed over through the bridge and the canvas in Panels. The library and gallery grids start
 * empty, with a pool holding the item builder beside the panel. The makers at the end lie outside
 * the unnamed namespaces, so another scene can share them.
 */
#include <fmt/format.h>

#include "engine/storage/translations.h"
#include "engine/ui/motion.h"
#include "framework/sound/coloring_sound_ui_manager.h"
#include "scenes/main/main_scene.h"
#include "scenes/pieces/controls.h"
#include "screens/main/gallery_tab.h"
#include "screens/main/home_tab.h"
#include "screens/main/library_tab.h"
#include "screens/main/mypage_tab.h"
#include "screens/main/tablet_ui_change.h"

namespace scenes::main_scene {

using namespace engine;
using namespace screens;

namespace {

constexpr int bannerSlots = 5;
// Counted per grid: the home panel builds a phone grid and a tablet grid, so thirty cards are made
// in all.
constexpr int homeSlots = 15;
constexpr Vec2 phoneCell{312, 312};
// Used both as the height of the filter bar and as the top inset of the page grid, which keeps the
// two from overlapping. The 148-high filter items leave 16 units to spare.
constexpr float filterBarHeight = 164;

// Appends one manager per card in slot order, so with an empty list at the start, buttons[i]
// belongs to homeSlot{i}. A second call with the same list would add fifteen more behind the
// first.
void HomeButtons(Object& grid, Vec2 cell, std::vector<Handle<HomeContentButtonManager>>& buttons) {
  for (int i = 0; i < homeSlots; ++i) {
    Object& card = PictureButton(grid, fmt::format("homeSlot{}", i), Sized(cell.x, cell.y));
    auto& button = card.Add<HomeContentButtonManager>();
    button.homeBtn = card.Get<Button>();
    button.homeContentThumbnail = FramedPicture<Image>(card);
    auto& badges = card.Add<HomeContentNewHotSwapper>();
    // Badge puts both at the same corner, so the swapper holds the two objects separately; with
    // both active they would lie on top of each other.
    badges.newObj = Badge(card, "new", theme::deepLeaf, "NEW");
    badges.hotObj = Badge(card, "hot", theme::deepBerry, "HOT");
    button.newhotSwapper = badges;
    buttons.emplace_back(button);
  }
}

void BuildBannerStrip(Object& panel, Object& column) {
  // The manager goes on the panel, not on the strip, because BuildHomePanel fetches it from the
  // panel afterwards.
  auto& banners = panel.Add<HomeBannerManager>();
  constexpr Vec2 slot{656, 280};
  ScrollView& strip = Scroller(column, "homeBanner", Sized(0, slot.y + 24), Axis::Horizontal);
  // One page is a card plus the row's spacing, 656 + 16 = 672, which is exactly the distance from
  // one card's left edge to the next. Change the spacing below and this must follow, or the pages
  // drift from the cards.
  strip.pageLength = slot.x + 16;
  LinearLayout& row = MakeRow(*strip.content, 16);
  row.fitsContent = true;
  row.padding = {side, side};
  for (int i = 0; i < bannerSlots; ++i) {
    Object& card = PictureButton(*strip.content, fmt::format("bannerSlot{}", i), Sized(slot.x, slot.y));
    auto& banner = card.Add<BannerButtonManager>();
    banner.bannerBtn = card.Get<Button>();
    banner.bannerImage = FramedPicture<Image>(card);
    banners.bannerObj.emplace_back(banner);
  }
}

}  // namespace

void BuildHomePanel(Object& panel, const Panels& main) {
  Object& column = *Scroller(panel, "homeScroll", Whole(), Axis::Vertical).content;
  MakeColumn(column, 8, {.top = 4}).fitsContent = true;
  BuildBannerStrip(panel, column);
  // Relies on the call above having added the manager; fetched any earlier, it would not be on the
  // panel yet.
  main.bridge.homeBannerManager = panel.Get<HomeBannerManager>();

  auto& home = panel.Add<HomeContentManager>();
  main.bridge.homeContentManager = home;
  // Phone and tablet grids are both built in full, as their cells and column counts differ, and
  // each fills its own list in the home manager.
  Object& phone = column.AddChild("homePhoneGrid");
  MakeGrid(phone, phoneCell, 2);
  HomeButtons(phone, phoneCell, home.homeContentPhoneBtnManager);
  Object& tablet = column.AddChild("homeTabletGrid");
  auto& tabletGrid = MakeGrid(tablet, {274, 284}, 3);
  HomeButtons(tablet, {274, 284}, home.homeContentTabletBtnManager);
  // The lists take the grid object itself, so one entry covers all fifteen cards below it.
  home.homePhoneOnlyBtns.emplace_back(phone);
  home.homeTabletOnlyBtns.emplace_back(tablet);
  main.canvas.Require<TabletUIChangeManager>().homeFirstGridLayoutGroup = tabletGrid;
}

namespace {

void BuildFilterItem(Object& item) {
  item.transform = Sized(148, 148);
  auto& filter = item.Add<CategoryFilterPooledObject>();
  filter.image = item.Add<Image>();
  filter.btn = item.Add<Button>();
  // Button and filter share one image, so a sprite swapped by the button appears on the very image
  // the filter holds.
  filter.btn->image = filter.image;
  filter.btn->swapsSprites = true;
  item.Add<CategoryFilterButton>();
}

// Builder for one pooled page. It sets the size to phoneCell, the same cell BuildLibraryPanel
// gives the grid, so item and layout agree from the start.
void BuildPageItem(Object& item) {
  item.transform = Sized(phoneCell.x, phoneCell.y);
  MakeRaised(item, theme::white, theme::cardRadius);
  item.Add<Button>().pressedScale = 0.95f;
  auto& page = item.Add<ColoringContentPooledObject>();
  page.image = FramedPicture<RawImage>(item);
  item.Add<CategoryContentButtonManager>();
}

// Beside the panels, so that a pool is ready before its panel is first shown.
template <class Item>
void AddPool(Object& panel, std::string name, Builder itemTemplate) {
  // The holder becomes a sibling of the panel, so the panel must already have a parent when this
  // runs. Its zero size keeps it from taking room there.
  Object& holder = panel.Parent()->AddChild(std::move(name), Sized(0, 0));
  // What is stored is the builder function, not a finished item; the pool's type parameter names
  // the component that the builder puts on each item.
  holder.Add<PoolSystem<Item>>().itemTemplate = std::move(itemTemplate);
}

}  // namespace

void BuildLibraryPanel(Object& panel, const Panels& main) {
  // One pool for each kind of item. The panel's two managers are then given the content objects of
  // the scrollers as parents, and no filter or page is created here.
  AddPool<CategoryFilterPooledObject>(panel, "filterPool", BuildFilterItem);
  AddPool<ColoringContentPooledObject>(panel, "pagePool", BuildPageItem);
  auto& grid = panel.Add<ColoringContentManager>();
  auto& filters = panel.Add<CategoryFilterContentManager>();
  main.bridge.coloringContentManager = grid;
  main.bridge.categoryFilterContentManager = filters;

  Object& bar = *Scroller(panel, "filterBar", TopStrip(filterBarHeight), Axis::Horizontal).content;
  LinearLayout& row = MakeRow(bar, 20);
  row.fitsContent = true;
  row.padding = {side, side};
  filters.parent = bar;

  Object& pages = *Scroller(panel, "pageGrid", Inset({.top = filterBarHeight}), Axis::Vertical).content;
  auto& layout = MakeGrid(pages, phoneCell, 2);
  grid.parent = pages;
  auto& tablet = main.canvas.Require<TabletUIChangeManager>();
  // The same layout objects that arrange the phone cells are passed on, so a change made through
  // these handles acts directly on the library's grid and filter row.
  tablet.coloringGridLayoutGroup = layout;
  tablet.coloringFilterLayoutGroup = row;
}

namespace {

void BuildWorkItem(Object& item) {
  item.transform = Sized(phoneCell.x, phoneCell.y);
  MakeRaised(item, theme::white, theme::cardRadius);
  auto& work = item.Add<GalleryContentPooledObject>();
  auto& open = item.Add<Button>();
  open.pressedScale = 0.95f;
  // A touch on the card calls JumpColoringScene on this item's own component, so each pooled copy
  // opens its own work.
  open.onClick.Subscribe(work, &GalleryContentPooledObject::JumpColoringScene);
  work.thumbnailImg = FramedPicture<Image>(item);
  Button& remove = RoundButton(item, "delete", "trash", TopRight(-8, -8), theme::deepBerry);
  auto& remover = remove.Owner().Add<GalleryRemoveButtonManager>();
  // The root is the whole card, not the round button, so the remover can reach the item it belongs
  // to. The work in turn keeps the button's object as its editButton.
  remover.rootObject = item;
  remover.removeBtn = remove;
  remover.galleryContentPooledObject = work;
  work.editButton = remove.Owner();
}

}  // namespace

// The edit button is placed in topWindow, outside the panel, so that window must exist before this
// call and hiding the panel alone does not hide the button.
void BuildGalleryPanel(Object& panel, const Panels& main, Object& topWindow) {
  AddPool<GalleryContentPooledObject>(panel, "workPool", BuildWorkItem);
  auto& gallery = panel.Add<GalleryContentManager>();
  main.bridge.galleryContentManager = gallery;
  ScrollView& view = Scroller(panel, "galleryView", Whole(), Axis::Vertical);
  auto& layout = MakeGrid(*view.content, phoneCell, 2);
  // Replaces the top padding of 8 that MakeGrid has just set, so it has to come after that call.
  layout.padding.top = 24;
  gallery.parent = view.content;
  gallery.galleryViewObj = view.Owner();
  gallery.galleryEditBtn = RoundButton(topWindow, "galleryEditBtn", "edit", TopRight(side - 8, 14));
  main.canvas.Require<TabletUIChangeManager>().galleryGridLayoutGroup = layout;
  main.canvas.Require<TabletTopPanelUIChangeManager>().galleryEditBtnRectTransform =
      gallery.galleryEditBtn->Owner();

  // Hangs on the panel rather than in the scrolled content, so it stays centred whatever the grid
  // holds. The height of 0 is a starting value: the column fits itself to the picture and texts.
  Object& empty = panel.AddChild("galleryIntroText", Centred(560, 0, {0, 40}));
  MakeColumn(empty, 24).fitsContent = true;
  Art(empty, "pomberry", Sized(0, 300), "Art/pomberry-painting");
  Prose(empty, "title", Translate("gallery_empty_title"), {theme::titleSize, theme::deepBerry});
  Prose(empty, "text", Translate("gallery_empty_text"), {.color = theme::softInk});
  gallery.galleryIntroTextObj = empty;
}

void BuildMandalaPanel(Object& panel, const Panels& main) {
  auto& mandala = panel.Add<InteractiveContentManager>();
  mandala.mandalaBtn = MandalaInvitation(panel);
  auto& tablet = main.canvas.Require<TabletUIChangeManager>();
  // Found by the name MandalaInvitation gives the object; rename it there and this lookup no
  // longer matches. It also has to follow that call.
  tablet.mandaraMotionRectTransform = panel.Find("mandaraMotion");
  tablet.mandaraBtnRectTransform = mandala.mandalaBtn->Owner();
}

namespace {

Object& Spacer(Object& column, std::string name) { return column.AddChild(std::move(name), Sized(0, 0)); }

// Makes two cards for the two account states. The login card is left active and the membership
// card is switched off, so the page opens in the signed-out form until the manager's handles are
// used to change it.
void BuildAccountViews(Object& column, MyPageContentManager& page) {
  const LoginControls login = LoginCard(column, {"loginView", "loginBtn", "signupBtn"});
  page.loginBtn = login.signIn;
  page.signupBtn = login.signUp;
  page.loginView = login.card;

  Object& account = SectionCard(column, "membershipView");
  Object& line = account.AddChild("account", Sized(0, theme::target));
  page.accountInfo1Btn = RoundButton(line, "accountInfo1Btn", "person", Left(0), theme::sky);
  page.userAccountText = Label(line, "userAccountText", Inset({110, 0, 0, 0}), "",
                               {theme::bodySize, theme::ink, TextAlign::Left});
  page.accountInfo2Btn = PillButton(account, "accountInfo2Btn", Sized(0, theme::target),
                                    Translate("mypage_profile"), theme::blush, "edit");
  page.membershipSignOutBtn = PillButton(account, "membershipSignOutBtn", Sized(0, theme::target),
                                         Translate("mypage_signout"), theme::white, "sign-out");
  page.membershipView = account;
  account.SetActive(false);
}

void BuildVolumes(Object& column) {
  const VolumeControls controls = VolumeCard(column, "sound");
  auto& volumes = controls.card.Add<framework::ColoringSoundUIManager>();
  volumes.bgVolumeSlider = controls.music;
  volumes.soundVolumeSlider = controls.effects;
}

}  // namespace

// The column shows its children in the order they are added, so the order of these calls is the
// order on the page: account, sound, then the spacers for the lower end.
void BuildMyPagePanel(Object& panel, const Panels& main) {
  auto& page = panel.Add<MyPageContentManager>();
  main.bridge.mypageContentManager = page;
  Object& column = *Scroller(panel, "mypageScroll", Whole(), Axis::Vertical).content;
  MakeColumn(column, 28, {side, side, 16, 40}).fitsContent = true;
  BuildAccountViews(column, page);
  page.membershipSpaceArea1 = Spacer(column, "membershipSpaceArea1");
  BuildVolumes(column);
  page.membershipSpaceArea2 = Spacer(column, "membershipSpaceArea2");
  page.myPageADSpaceArea = Spacer(column, "myPageADSpaceArea");
  page.bottomADSpaceArea = Spacer(column, "bottomADSpaceArea");
  panel.Add<BottomAreaUIManager>().myPageBottomRectTransform = Spacer(column, "myPageBottom");
  // This area belongs to my page's manager but sits in the fourth panel, index 3. The bridge's
  // panelManager must therefore be set, with at least four panels in it, before this runs.
  Object& mandalaRoom = main.bridge.panelManager->panels[3]->AddChild("interactiveADArea", BottomStrip(0));
  page.interactiveADArea = mandalaRoom;
}

// Returns the layout by reference so that callers can adjust the shared defaults afterwards, as
// the gallery does with its top padding.
GridLayout& MakeGrid(Object& object, Vec2 cell, int columns) {
  auto& grid = object.Add<GridLayout>();
  grid.padding = {side, side, 8, 40};
  grid.cellSize = cell;
  grid.spacing = phoneSpacing;
  grid.columns = columns;
  return grid;
}

Object& Badge(Object& card, std::string name, Color color, std::string_view word) {
  Object& badge = Box(card, std::move(name), TopLeft(-4, -10, {92, 42}), color, theme::round).Owner();
  Label(badge, "text", Whole(), std::string(word), {theme::smallSize, theme::white}).wraps = false;
  return badge;
}

Object& SectionCard(Object& column, std::string name) {
  Object& card = MakeRaised(column.AddChild(std::move(name)), theme::white, theme::cardRadius).Owner();
  MakeColumn(card, 20, {36, 36, 32, 36}).fitsContent = true;
  return card;
}

VolumeControls VolumeCard(Object& column, std::string name) {
  Object& card = SectionCard(column, std::move(name));
  const TextStyle caption{theme::bodySize, theme::ink, TextAlign::Left};
  Prose(card, "musicLabel", Translate("mypage_music"), caption);
  Slider& music = SliderBar(card, "bgVolumeSlider", Sized(0, theme::target), theme::grape);
  Prose(card, "effectLabel", Translate("mypage_effects"), caption);
  // Braced values are evaluated from left to right and after the lines above, so the effects
  // slider still lands below its caption. The order must match the fields: card, music, effects.
  return {card, music, SliderBar(card, "soundVolumeSlider", Sized(0, theme::target))};
}

// Object names come from the caller, so each scene keeps its own names on the same card. No click
// is wired here; the caller does what it needs with the returned buttons.
LoginControls LoginCard(Object& column, const LoginNames& names) {
  Object& card = SectionCard(column, names.card);
  Art(card, "pomberry", Sized(0, 160), "Art/pomberry");
  Prose(card, "text", Translate("mypage_login_text"));
  Button& signIn = PillButton(card, names.signIn, Sized(0, theme::target), Translate("mypage_signin"),
                              theme::deepBerry, "person");
  Button& signUp = PillButton(card, names.signUp, Sized(0, theme::target), Translate("mypage_signup"),
                              theme::blush, "mail");
  return {card, signIn, signUp};
}

// Position and rotation are kept on separate objects: the outer one is placed and can be resized,
// while the inner pattern turns. The button is a child of the panel, so it does not turn either.
Button& MandalaInvitation(Object& panel) {
  Object& motion = panel.AddChild("mandaraMotion", Centred(540, 540, {0, 90}));
  Object& turning = Art(motion, "pattern", Whole(), "Art/mandala").Owner();
  auto& spin = turning.Add<Spin>();
  // A small step every two seconds: the pattern is seen to turn, and the screen is drawn again only as often.
  spin.degreesPerSecond = -2;
  // At 2 degrees a second a step of 4 falls due every 2 seconds, and a full turn takes 90 steps,
  // or three minutes. The minus sign above affects the direction alone.
  spin.stepDegrees = 4;
  return PillButton(panel, "mandalaBtn", Bottom(120, {440, 104}), Translate("mandala_start"),
                    theme::deepGrape, "brush");
}

}  // namespace scenes::main_scene
