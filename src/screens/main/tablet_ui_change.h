/*
 * Declares the components that each rearrange one group of screen objects. TabletLayoutBase
 * supplies the Awake that scales the canvas, and most derived classes add a Start with their own
 * values, so one component does both steps. The handles are filled in from outside, and apart from
 * the canvas an empty one is skipped.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

// Rearrange the screens, which are laid out for phones, on tablets. Each acts once, as it wakes and before
// its first frame. Sizes are in units of the tablet canvas.
namespace screens {

// A derived class that overrides Awake has to call this one, or the canvas keeps the resolution it
// had.
class TabletLayoutBase : public engine::Component {
 public:
  // Must be set on a tablet, where Awake dereferences it; on a phone it is not read.
  engine::Handle<engine::Canvas> mainCanvasScaler;

  void Awake() override;
};

// Adds no Start, so the canvas scale is all it changes.
class TabletColoringCheckUIChangeManager : public TabletLayoutBase {};

// On every screen.
class TabletMandalaUIChangeManager : public TabletLayoutBase {
 public:
  engine::Handle<engine::Object> mandalaCheckBtnRectTransform;
  engine::Handle<engine::Object> mandalaBackBtnRectTransform;
  engine::Handle<engine::Object> mandalaForwardBtnRectTransform;

  void Start() override;
};

class TabletTopPanelUIChangeManager : public TabletLayoutBase {
 public:
  engine::Handle<engine::Object> moreAppsBtnRectTransform;
  engine::Handle<engine::Object> coloringTextRectTransform;
  engine::Handle<engine::Object> coloringIconRectTransform;
  engine::Handle<engine::Text> coloringTitleText;
  engine::Handle<engine::Object> galleryIconRectTransform;
  engine::Handle<engine::Object> galleryTextRectTransform;
  engine::Handle<engine::Object> galleryEditBtnRectTransform;
  engine::Handle<engine::Text> galleryText;
  engine::Handle<engine::Object> interactiveTextRectTransform;
  engine::Handle<engine::Object> interactiveIconRectTransform;
  engine::Handle<engine::Text> interactiveTitleText;
  engine::Handle<engine::Object> mypageTextRectTransform;
  engine::Handle<engine::Object> mypageIconRectTransform;
  engine::Handle<engine::Text> mypageText;
  engine::Handle<engine::Object> tabBarRectTransform;

  void Start() override;
};

class TabletUIChangeManager : public TabletLayoutBase {
 public:
  // Compared with the width and height that Screen reports, not with canvas units.
  static constexpr engine::Vec2 tallTabletScreen{1768, 2208};

  engine::Handle<engine::GridLayout> homeFirstGridLayoutGroup;
  engine::Handle<engine::GridLayout> homeSecondGridLayoutGroup;
  engine::Handle<engine::Object> homeFirstRectTransform;
  engine::Handle<engine::Object> homeBannerRectTransform;
  engine::Handle<engine::Object> homeBannerViewport;
  engine::Handle<engine::Object> homeBannerBackgrounndRectTransform;
  engine::Handle<engine::Object> homeSecondRectTransform;
  engine::Handle<engine::GridLayout> coloringGridLayoutGroup;
  engine::Handle<engine::Object> coloringBackgroundRectTransform;
  engine::Handle<engine::LinearLayout> coloringFilterLayoutGroup;
  engine::Handle<engine::GridLayout> galleryGridLayoutGroup;
  // This one and mandaraBtnRectTransform are moved up by the banner's height;
  // mandaraMotionTransform is the one that is scaled.
  engine::Handle<engine::Object> mandaraMotionRectTransform;
  engine::Handle<engine::Object> mandaraBtnRectTransform;
  engine::Handle<engine::Object> mandaraMotionTransform;

  void Start() override;

 private:
  // Adds the banner height to the current position, so a second call would raise the objects
  // again; Start calls it once.
  void RaiseMandalaAboveBanner();
};

}  // namespace screens
