#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/ui/selectable.h"
#include "painting/modes/bucket_mode.h"
#include "painting/modes/coloring_mode_runner.h"

namespace painting {

// A demo screen that colors a picture: the one handed over by the mandala demo, or else its own.
class SampleCellColoring : public engine::Component {
 public:
  static constexpr auto sceneName = "SampleDefaultCellColoring";

  engine::Handle<CellColoringBoard> board;
  engine::Handle<ColoringModeRunner> modeSwitcher;
  int cellTrackingTextureResolution = 700;
  int thumbnailResolution = 512;
  engine::Handle<engine::Object> modeListParent;
  engine::Handle<engine::Object> toolListParent;
  engine::Handle<engine::Object> colorPaletteParent;
  std::vector<engine::Color> colors;
  engine::Handle<engine::Slider> scaleSlider;
  std::vector<engine::Handle<ColoringModeBase>> modes;
  std::vector<engine::Handle<engine::Button>> toolButtons;
  std::vector<engine::Handle<engine::Button>> colorButtons;
  engine::TexturePtr cellTrackingTexture;
  engine::Handle<engine::Button> undoButton;
  engine::Handle<engine::Button> redoButton;
  engine::Handle<engine::Button> saveButton;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> resetButton;
  engine::Handle<engine::Graphic> brushPreview;
  engine::TexturePtr waterMarkTexture;
  engine::Handle<engine::Button> toolBtn;
  engine::Handle<engine::Button> colorPaletteBtn;
  // The tool that runs at the start.
  engine::Handle<BucketMode> modeTest;

  void Start() override;
  virtual void InitializeSample();
  virtual void InitToolButtons();
  virtual void InitColorButtons();
  virtual void InitTopButtons() {}
  virtual void InitHistory();
  // Left to the scene to call.
  virtual void InitScaleSlider();
  virtual void SetColor(engine::Color color) { SetColorOfTools(modes, color); }
  virtual void SetScale(float scale) { SetScaleOfTools(modes, scale); }
  virtual void SetHistoryButtonState() {}
  // Replaces the pictures of the previous save.
  virtual void SaveTexture() { OnSaveTexture(*board->GetMainTexture(), board->GetCoverTexture()); }

  void Reset() { board->currentPaintCanvas().ResetPaint(); }
  void OnSaveTexture(const engine::Texture& mainTexture, const engine::TexturePtr& coverTexture) const;
};

// The same for a page of SVG text. Its board is an SVGCellColoringBoard.
class SampleSVGCellColoring : public SampleCellColoring {
 public:
  static constexpr auto sceneName = "SampleSVGCellColoring";

  // The page for the next opening.
  static inline engine::RunState<std::optional<std::string>> svgString;
  std::string defaultSVGText;

  void Start() override;
  void SaveTexture() override;
  void OnDestroy() override { svgString->reset(); }
};

}  // namespace painting
