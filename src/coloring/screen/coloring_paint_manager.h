#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coloring/screen/screen_events.h"
#include "content/records/coloring_content_cache.h"
#include "engine/media/audio_source.h"
#include "engine/ui/selectable.h"
#include "framework/app/coloring_parameters.h"
#include "painting/board/svg_cell_coloring_board.h"
#include "painting/modes/coloring_mode_runner.h"
#include "painting/modes/gradient_brush_mode.h"

namespace coloring {

class GradientColorModel;
class TextureModel;
enum class ColoringToolMode { Erase, Gradient, Glitter, Crayon, Brush, Spray, Bucket };

// The coloring screen: it opens a page from its SVG text or from the picture stored at its first opening, or
// a mandala, resumes the saved work, runs the tools and palettes, and saves.
class ColoringPaintManager : public engine::Component {
 public:
  enum class ColoringContentMode { SVGColoring, Mandala, PNGColoring };

  static constexpr auto SOUNDEFFECTS_PLAYER_PREFS = "soundeffects_volume";

  // The page set, for a page opened from its SVG text.
  engine::Handle<engine::Object> coloringBoardObj;
  engine::Handle<painting::SVGCellColoringBoard> coloringBoard;
  engine::Handle<painting::ColoringModeRunner> coloringModeSwitcher;
  engine::Handle<engine::Object> coloringModeListParent;
  engine::Handle<engine::Graphic> coloringBrushPreview;
  // The picture set, for a page's stored picture and for every mandala.
  engine::Handle<engine::Object> mandalaBoardObj;
  engine::Handle<painting::CellColoringBoard> mandalaBoard;
  engine::Handle<painting::ColoringModeRunner> mandalaModeSwitcher;
  engine::Handle<engine::Object> mandalaModeListParent;
  engine::Handle<engine::Graphic> mandalaBrushPreview;

  int cellTrackingTextureResolution = 700;
  int thumbnailResolution = 512;
  engine::TexturePtr cellTrackingTexture;
  engine::Handle<engine::AudioSource> audiosource;
  float mSoundVolume = 1;
  std::string coloringContentID;
  content::ColoringContentCache coloringCache;
  // The chosen set.
  engine::Handle<painting::CellColoringBoard> board;
  engine::Handle<painting::ColoringModeRunner> modeSwitcher;
  engine::Handle<engine::Object> modeListParent;
  ColoringContentMode coloringContentMode = ColoringContentMode::SVGColoring;

  engine::Handle<engine::Slider> scaleSlider;
  engine::Handle<engine::Object> scaleCircle;
  // The seven tools, in the order of ColoringToolMode.
  std::vector<engine::Handle<painting::ColoringModeBase>> modes;
  std::vector<engine::Handle<engine::Button>> coloringToolBtns;
  engine::Handle<engine::Object> coloringPalletteParent;
  engine::Handle<engine::Object> colorPalletteObj;
  engine::Handle<engine::Button> undoButton;
  engine::Handle<engine::Button> redoButton;
  engine::Handle<engine::Button> saveButton;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> resetButton;
  // Raised when a stroke or a fill starts and ends; with the bucket, also in each frame without a tap.
  engine::Event<> paintingStart;
  engine::Event<> paintingEnd;
  engine::Handle<painting::GradientBrushMode> gradientBrushMode;
  // The last chosen of the glitter, the crayon and the spray.
  engine::Handle<painting::BrushModeBase> brushMode;
  framework::ColoringTool coloringTool = framework::ColoringTool::gradient;
  engine::Color brushColorMemory{0.976f, 0.071f, 0.071f, 1};
  engine::Color bucketColorMemory{0.976f, 0.071f, 0.071f, 1};
  // Every palette button, the six palettes one after another.
  std::vector<engine::Handle<engine::Button>> coloringBtns;
  int lastGradientColorIndex = 0;
  int lastGlitterColorIndex = 10;
  int lastCrayonColorIndex = 25;
  int lastBrushColorIndex = 52;
  int lastSprayColorIndex = 79;
  int lastBucketColorIndex = 106;

  engine::TexturePtr waterMarkTexture;
  engine::TexturePtr waterMarkTexture_EN;

  [[nodiscard]] engine::Handle<engine::Graphic> brushPreview() const;
  // Whether the board has been built, so that the buttons may act on it.
  [[nodiscard]] bool IsBoardReady() const { return board && board->IsInitialized(); }
  // The same for a button that changes or saves the board: a stroke or a fill in progress ends first, whole
  // and as one step of the history.
  [[nodiscard]] bool SettleBoard();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void InitializeSample();
  virtual void InitToolButtons() { UpdatePressedToolState(1); }
  virtual void InitScaleSlider();
  virtual void SetScale(float scale);
  virtual void InitColorButtons();
  virtual void InitFunctionalButtons();
  virtual void SetColor(engine::Color color);
  virtual void SetGradientColor(const painting::GradientColors& colorValues);

  void ApplyBasicButtonSound();
  // The click of the screen's buttons and tools.
  virtual void PlayClickSound();
  // False when the page cannot be opened; the main screen is then on its way.
  bool LoadColoringTexture();
  void LoadColoringCoverTexture();

  // What a tool button does: a click, the event, the palette, and its tool.
  void SelectColoringTool(ColoringToolMode toolMode, const std::string& toolModeName);
  void UpdateEraseTool() { UpdateTool(ColoringToolMode::Erase); }
  void UpdateGradientTool() { UpdateTool(ColoringToolMode::Gradient); }
  void UpdateGlitterTool() { UpdateTool(ColoringToolMode::Glitter); }
  void UpdateCrayonTool() { UpdateTool(ColoringToolMode::Crayon); }
  void UpdateBrushTool() { UpdateTool(ColoringToolMode::Brush); }
  void UpdateSprayTool() { UpdateTool(ColoringToolMode::Spray); }
  void UpdateBucketTool() { UpdateTool(ColoringToolMode::Bucket); }
  void UpdateColoringTool(ColoringToolMode toolMode, int index);
  void UpdatePressedToolState(int index);
  void UpdatePressedColorPalletteState(int index);
  void IsActivateColorPallette(bool isActive);

  // What the palette buttons do.
  void SetGradientColor(const GradientColorModel& model, const engine::Object& goTransform);
  void SetGlitterColor(const TextureModel& model, const engine::Object& goTransform);
  void SetCrayonColor(const engine::TexturePtr& tex, const engine::Object& goTransform);
  void SetBrushColor(engine::Color color, const engine::Object& goTransform);
  void SetSprayColor(const engine::TexturePtr& tex, const engine::Object& goTransform);
  void SetBucketColor(engine::Color color, const engine::Object& goTransform);
  void SetGradientColorIndex(int index) {
    lastGradientColorIndex = index > 0 ? index : lastGradientColorIndex;
  }
  void SetGlitterColorIndex(int index) { lastGlitterColorIndex = index > 0 ? index : lastGlitterColorIndex; }
  void SetGlitter(const engine::TexturePtr& glitterTex);

  void Undo();
  void Redo();
  void Reset();
  virtual void SaveTexture();
  void OnSaveTexture(const engine::Texture& mainTexture, const engine::TexturePtr& coverTexture);
  void OnSaveSVGColoringTexture(const engine::Texture& mainTexture, const engine::TexturePtr& coverTexture);
  void OnSaveMandalaColoringTexture(const engine::Texture& mainTexture,
                                    const engine::TexturePtr& coverTexture);
  // Leaves for the main screen behind an interstitial, once however often it is asked.
  void LeaveForMainScreen();

 protected:
  void ShowBrushPreviews(bool shown);
  [[nodiscard]] engine::TexturePtr Watermark() const;
  // Tells the child that the work was not saved.
  static void ReportSaveFailure(const std::exception& error);
  // Whether the debug line goes before this event of the screen; the newer screens write it before each.
  [[nodiscard]] virtual bool WritesLineFor(std::string_view /*event*/) const { return true; }
  // Whether choosing a tool writes which swatch it had last; only the older page screen does.
  [[nodiscard]] virtual bool WritesChosenSwatchLine() const { return false; }
  void SendEvent(std::string_view event, std::string_view parameter, const EventValue& value) {
    SendScreenEvent(event, parameter, value, WritesLineFor(event));
  }

  // Time on the screen goes by the frame clock, which a simulated run keeps too.
  struct Stopwatch {
    double startedAt = 0;
  } stopwatch;
  bool isLeaving_ = false;

 private:
  // Runs the tool, gives it its colour and sound and shows it chosen, with its palette's swatch.
  void UpdateTool(ColoringToolMode toolMode);
  engine::Routine LoadMandalaContent();
  engine::Routine ShowChosenSwatch(engine::Handle<engine::Object> swatch);
  void UseSet(bool isPictureSet);
  void FailToOpen();
  void RunBucketAfresh();
  // Marks the swatch as chosen in place of the one remembered at `last`, remembers it and, unless its button
  // has done so, reports the pick.
  void ChooseSwatch(int& last, const engine::Object& swatch, bool reports = false);
  void HandOverAndShow(std::string fileName, engine::TexturePtr exportTexture, bool inBackground);

  std::string mandalaFileName_;
  // Decoded when the screen wakes.
  engine::TexturePtr storedPicture_;
  std::vector<bool> relayed_;
};

}  // namespace coloring
