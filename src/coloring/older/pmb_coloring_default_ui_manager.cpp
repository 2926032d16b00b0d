/*
 * Wires the tagged tool and palette buttons of the older mandala screen. Awake gives them their
 * click handles and reserves the banner area; Start then fills the palette lists and lets the base
 * class hide the ones not in use.
 */
#include "coloring/older/pmb_coloring_default_ui_manager.h"

#include "coloring/older/older_names.h"
#include "coloring/screen/coloring_buttons.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"

namespace coloring::older {

using namespace engine;
using ButtonType = ComponentsType::ButtonType;

namespace {

std::vector<Handle<Object>> AllWithTag(std::string_view tag) {
  std::vector<Handle<Object>> found;
  Scenes().Current().VisitActive([&](Object& object) {
    if (object.tag == tag) found.emplace_back(object);
  });
  return found;
}

void AddHandles(const std::vector<Handle<Object>>& buttons, ButtonType type) {
  // Setting the type after adding the handle is in time, because the handle reads it at each
  // click.
  for (const auto& button : buttons) button->Add<PMBColoringDefaultButtonEventHandle>().buttonType = type;
}

}  // namespace

void PMBColoringDefaultUIManager::Awake() {
  colorSelectBtns.clear();
  for (const char* kind : {PaletteTags::gradient, PaletteTags::glitter, PaletteTags::crayon,
                           PaletteTags::brush, PaletteTags::spray, PaletteTags::bucket}) {
    std::ranges::move(AllWithTag(kind), std::back_inserter(colorSelectBtns));
  }
  // With this type the handle ignores the click: only a BrushTool button switches palettes.
  AddHandles(colorSelectBtns, ButtonType::ColorPallete);
  brushToolBtns = AllWithTag(toolButtonTag);
  AddHandles(brushToolBtns, ButtonType::BrushTool);
  if (const Object* ads = Scenes().Find(framework::AdManager::fullName)) {
    adMgr = ads->Get<framework::AdManager>();
    if (adMgr) ReserveBannerArea();
  }
}

void PMBColoringDefaultUIManager::Start() {
  WidenOnTablet();
  // The lists must be filled before the base Start runs, as it hides their buttons, and AllWithTag
  // searches by VisitActive.
  gradientBtnList = AllWithTag(PaletteTags::gradient);
  glitterBtnList = AllWithTag(PaletteTags::glitter);
  crayonBtnList = AllWithTag(PaletteTags::crayon);
  brushBtnList = AllWithTag(PaletteTags::brush);
  sprayBtnList = AllWithTag(PaletteTags::spray);
  bucketBtnList = AllWithTag(PaletteTags::bucket);
  UIManagerScript::Start();
}

void PMBColoringDefaultUIManager::OnDestroy() {
  if (adMgr) adMgr->HideBannerAds();
}

}  // namespace coloring::older
