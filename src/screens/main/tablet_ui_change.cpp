/*
 * Writes fixed positions, sizes, fonts and grid measures into the screens. On a tablet the base's
 * Awake first gives the canvas its tablet reference size, and each Start then places its objects
 * in those units. The helpers skip an empty handle, so a component still works when some of its
 * objects are not set. The top panel and the main layout leave phones untouched.
 */
#include "screens/main/tablet_ui_change.h"

#include "engine/screen.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/services/ad_manager.h"

namespace screens {

using namespace engine;

namespace {

// Where the object is, anchored position and size. An empty handle is skipped.
void Set(const Handle<Object>& object, Vec2 position, std::optional<Vec2> size = {}) {
  if (!object) return;
  object->transform.position = position;
  if (size) object->SetSize(*size);
}

void Resize(const Handle<Object>& object, Vec2 size) {
  if (object) object->SetSize(size);
}

void SetFont(const Handle<Text>& text, float size) {
  if (text) text->fontSize = size;
}

struct Grid {
  Padding padding;
  Vec2 cell;
  Vec2 spacing;
  // Every grid set up below leaves this at three.
  int columns = 3;
};

void SetGrid(const Handle<GridLayout>& grid, const Grid& look) {
  if (!grid) return;
  grid->padding = look.padding;
  grid->cellSize = look.cell;
  grid->spacing = look.spacing;
  grid->columns = look.columns;
}

}  // namespace

void TabletLayoutBase::Awake() {
  if (framework::IsTablet()) mainCanvasScaler->SetReferenceResolution(framework::tabletReferenceSize);
}

void TabletMandalaUIChangeManager::Start() {
  // There is no tablet check here, so these values are written on phones as well.
  Set(mandalaCheckBtnRectTransform, {0, 43}, Vec2{570, 103});
  Set(mandalaBackBtnRectTransform, {32, -24});
  Set(mandalaForwardBtnRectTransform, {0, -26});
}

void TabletTopPanelUIChangeManager::Start() {
  if (!framework::IsTablet()) return;
  constexpr Vec2 icon{48, 48};
  constexpr Vec2 iconAt{35, -30};
  constexpr Vec2 textAt{96, -30};
  constexpr Vec2 text{250, 70};
  Set(moreAppsBtnRectTransform, {27, -28}, Vec2{54, 54});
  Set(coloringTextRectTransform, textAt, text);
  Set(coloringIconRectTransform, iconAt, icon);
  SetFont(coloringTitleText, 32);
  Set(galleryIconRectTransform, iconAt, icon);
  Set(galleryTextRectTransform, textAt, text);
  Set(galleryEditBtnRectTransform, {-28, -27}, Vec2{54, 54});
  SetFont(galleryText, 32);
  Set(interactiveTextRectTransform, textAt, text);
  Set(interactiveIconRectTransform, iconAt, icon);
  SetFont(interactiveTitleText, 32);
  // The my page title takes a box of its own, wider than the shared 250.
  Set(mypageTextRectTransform, textAt, Vec2{300, 77});
  Set(mypageIconRectTransform, iconAt, icon);
  SetFont(mypageText, 32);
  Resize(tabBarRectTransform, {960, 96});
}

void TabletUIChangeManager::Start() {
  if (!framework::IsTablet()) return;
  // The width works out at 960: two paddings of 39, three cells of 274 and two gaps of 30. That is
  // also the width given to homeFirstRectTransform.
  const Grid home{{39, 39, 10, 0}, {274, 284}, {30, 41}};
  SetGrid(homeFirstGridLayoutGroup, home);
  SetGrid(homeSecondGridLayoutGroup, home);
  Resize(homeFirstRectTransform, {960, 944});
  Resize(homeBannerRectTransform, {960, 520});
  // The x of -435.5 is minus half the width of 871.
  Set(homeBannerViewport, {-435.5f, -183}, Vec2{871, 320});
  Resize(homeBannerBackgrounndRectTransform, {902, 520});
  Resize(homeSecondRectTransform, {960, 619});
  SetGrid(coloringGridLayoutGroup, {{61, 61, 84, 116}, {274, 300}, {38, 38}});
  Set(coloringBackgroundRectTransform, {0, 27}, Vec2{1046.6f, 1395.51f});
  if (coloringFilterLayoutGroup) coloringFilterLayoutGroup->padding = {21, 61, 22, 34};
  SetGrid(galleryGridLayoutGroup, {{36, 36, 126, 40}, {274, 310}, {33, 42}});
  // Both numbers must match exactly, width first: 1768 by 2208 qualifies, 2208 by 1768 does not.
  if (Vec2(Screen().Width(), Screen().Height()) == tallTabletScreen) RaiseMandalaAboveBanner();
}

void TabletUIChangeManager::RaiseMandalaAboveBanner() {
  const float banner = framework::AdManager::Instance().GetBannerAdHeight();
  for (const auto& object : {mandaraMotionRectTransform, mandaraBtnRectTransform}) {
    // Only y builds on the old value: from 20, with a banner of 90, it becomes 110, while x is set
    // to 0.
    if (object) object->transform.position = {0, object->transform.position.y + banner};
  }
  if (mandaraMotionTransform) mandaraMotionTransform->transform.scale = Vec2(58);
}

}  // namespace screens
