#pragma once

#include <array>
#include <vector>

#include "coloring/panel/components_type.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

namespace coloring {

// The palette and tool panel of a coloring screen: it shows only the palette of the tool that runs, widens
// the tool row on tablets and keeps the banner's area free. The screen does the painting side of a click.
class UIManagerScript : public engine::Component {
 public:
  static constexpr auto tag = "UIManager";
  // The first panel that is still there.
  static inline engine::Handle<UIManagerScript> Instance;

  engine::Handle<engine::LinearLayout> coloringToolLayoutGroup;
  engine::Handle<engine::Object> adArea;
  // Everything else on the screen, which ends where the banner's area begins.
  engine::Handle<engine::Object> aboveAdArea;
  std::vector<engine::Handle<engine::Object>> gradientBtnList;
  std::vector<engine::Handle<engine::Object>> glitterBtnList;
  std::vector<engine::Handle<engine::Object>> crayonBtnList;
  std::vector<engine::Handle<engine::Object>> brushBtnList;
  std::vector<engine::Handle<engine::Object>> sprayBtnList;
  std::vector<engine::Handle<engine::Object>> bucketBtnList;

  // Shows the palette of the tool with this index, from 1 for the gradient to 6 for the bucket, and no other.
  void ActiveColorPallette(int index);
  void ShowColorPalletteTool(int index) { ActiveColorPallette(index); }
  void BrushToolBtnClickEvent(int index) { ActiveColorPallette(index); }
  void ToggleUIControlPanel() {}

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 protected:
  // Past the tablet width the tool row gets inner margins and tighter spacing.
  void WidenOnTablet();
  // Asks for the banner and keeps its height free at the bottom.
  void ReserveBannerArea();

 private:
  [[nodiscard]] std::array<const std::vector<engine::Handle<engine::Object>>*, 6> Lists() const {
    return {&gradientBtnList, &glitterBtnList, &crayonBtnList, &brushBtnList, &sprayBtnList, &bucketBtnList};
  }
};

// On a tool button: tells the panel which tool was pressed, by the button's place in its row.
class ButtonEventHandle : public engine::Component {
 public:
  engine::Handle<UIManagerScript> uiManager;
  ComponentsType::ButtonType buttonType = ComponentsType::ButtonType::BrushTool;
  int coloringButtonIndex = 0;

  void Awake() override;
};

// A button that opens and closes the brush-size panel.
class SliderActiveManager : public engine::Component {
 public:
  engine::Handle<engine::Object> sliderPanel;
  engine::SpritePtr expandLessSprite;
  engine::SpritePtr expandMoreSprite;

  void Start() override;
};

// Receives the panel's touches, and does nothing with them.
class TouchEventHandle : public engine::Component, public engine::PressHandler {
 public:
  engine::Handle<UIManagerScript> uiManager;

  void Awake() override;
  void OnPointerDown(const engine::Touch& /*touch*/) override {}
  void OnPointerClick(const engine::Touch& /*touch*/) override {}
};

}  // namespace coloring
