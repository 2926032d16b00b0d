#include "coloring/screen/coloring_paint_manager.h"

#include <fmt/format.h>

#include "coloring/check/image_save_manager.h"
#include "coloring/screen/coloring_buttons.h"
#include "coloring/screen/mandala_texture_data_container.h"
#include "coloring/screen/screen_events.h"
#include "coloring/screen/work_saver.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/graphics/codecs.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "engine/ui/scroll_view.h"
#include "framework/sound/coloring_sound_manager.h"
#include "framework/ui/loading_screen_manager.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "painting/canvas/texture_utils.h"

namespace coloring {

using namespace engine;
using namespace painting;
using content::ColoringCacheDataStoreManager;
using content::SaveSystem;
using framework::ColoringParameters;
using framework::ColoringTool;

namespace {

constexpr std::array toolOfMode{ColoringTool::erase,  ColoringTool::gradient, ColoringTool::glitter,
                                ColoringTool::crayon, ColoringTool::brush,    ColoringTool::spray,
                                ColoringTool::bucket};
constexpr int bucketIndex = static_cast<int>(ColoringToolMode::Bucket);
// How much room the palette leaves beside a swatch it scrolls to, so that a child sees there is more.
constexpr float swatchMargin = 40;

void ShowLoading() {
  if (const auto overlay = framework::LoadingScreenManager::Instance()) overlay->ShowLoading();
}

}  // namespace

Handle<Graphic> ColoringPaintManager::brushPreview() const {
  return coloringContentMode == ColoringContentMode::SVGColoring ? coloringBrushPreview : mandalaBrushPreview;
}

// --- Opening

void ColoringPaintManager::Awake() {
  ShowBrushPreviews(false);
  if (*ColoringParameters::isMandala) {
    coloringContentMode = ColoringContentMode::Mandala;
    mandalaFileName_ = *ColoringParameters::mandalaFileName;
    UseSet(true);
    return;
  }
  if (const auto& record = ColoringCacheDataStoreManager::Instance().coloringContentCache) {
    coloringCache = *record;
    // A picture that cannot be read counts as none, and is made again from the SVG text.
    storedPicture_ = SaveSystem::Instance().GetColoringContentSVGTexture(coloringCache.id);
  }
  coloringContentMode = storedPicture_ ? ColoringContentMode::PNGColoring : ColoringContentMode::SVGColoring;
  UseSet(storedPicture_ != nullptr);
}

void ColoringPaintManager::UseSet(bool isPictureSet) {
  coloringBoardObj->SetActive(!isPictureSet);
  mandalaBoardObj->SetActive(isPictureSet);
  board = isPictureSet ? Handle<CellColoringBoard>(mandalaBoard) : Handle<CellColoringBoard>(coloringBoard);
  modeSwitcher = isPictureSet ? mandalaModeSwitcher : coloringModeSwitcher;
  modeListParent = isPictureSet ? mandalaModeListParent : coloringModeListParent;
}

void ColoringPaintManager::ShowBrushPreviews(bool shown) {
  for (const auto& preview : {coloringBrushPreview, mandalaBrushPreview}) {
    if (preview) preview->Owner().SetActive(shown);
  }
}

void ColoringPaintManager::Start() {
  if (const auto overlay = framework::LoadingScreenManager::Instance()) overlay->HideLoading();
  stopwatch.startedAt = Time().UnscaledNow();
  ApplyBasicButtonSound();
  if (coloringContentMode == ColoringContentMode::Mandala) {
    StartRoutine(LoadMandalaContent());
    InitializeSample();
    return;
  }
  if (!ColoringCacheDataStoreManager::Instance().coloringContentCache) {
    Scenes().LoadAsync(ColoringParameters::MainScene);
    return;
  }
  if (LoadColoringTexture()) ShowBrushPreviews(true);
}

void ColoringPaintManager::PlayClickSound() { framework::PlayButtonSound(); }

void ColoringPaintManager::ApplyBasicButtonSound() {
  if (!audiosource) return;
  mSoundVolume = Preferences().GetFloat(SOUNDEFFECTS_PLAYER_PREFS);
  audiosource->volume = mSoundVolume;
}

bool ColoringPaintManager::LoadColoringTexture() {
  coloringContentID = coloringCache.id;
  if (storedPicture_) {
    cellTrackingTexture = storedPicture_;
    const int side = cellTrackingTextureResolution;
    board->InitializeCell(TextureUtils::ScaleTexture(*storedPicture_, side, side));
    board->SetCoverTexture(storedPicture_);
  } else {
    const auto text = SaveSystem::Instance().GetSVGContent(coloringContentID);
    TexturePtr tracking;
    try {
      if (text) tracking = coloringBoard->InitializeWithSVG(*text);
    } catch (const PictureError& error) {
      LogError("[ColoringPaintManager] The page {} cannot be read: {}", coloringContentID, error.what());
    }
    if (!tracking || !coloringBoard->HasShapes()) {
      FailToOpen();
      return false;
    }
    // Writing it takes longer than the rest of the opening, and nothing waits for it.
    Workers().Run([files = &SaveSystem::Instance(), tracking, id = coloringContentID] {
      try {
        files->SaveColoringContentSVGTexture(id, *tracking);
      } catch (const std::exception& error) {
        LogError("[ColoringPaintManager] The picture of {} was not kept: {}", id, error.what());
      }
    });
  }
  InitializeSample();
  LoadColoringCoverTexture();
  return true;
}

// The text would fail in the same way at every opening, so it goes, and the page is fetched afresh next time.
void ColoringPaintManager::FailToOpen() {
  SaveSystem::RemoveSVGIn(SaveSystem::CATEGORYSVG_SAVE_FOLDER(), coloringContentID);
  framework::ObNativePopupController::ShowToast(Translate("coloring_page_unopened"), false);
  Scenes().LoadAsync(ColoringParameters::MainScene);
}

// The saved work becomes the state that undo goes back to; a reset still clears to white.
void ColoringPaintManager::LoadColoringCoverTexture() {
  const std::string fileName = Preferences().GetString(coloringContentID);
  if (fileName.empty()) return;
  if (const TexturePtr saved = SaveSystem::Instance().GetColoringSavedCoverTexture(fileName)) {
    board->Resume(*saved);
  }
}

Routine ColoringPaintManager::LoadMandalaContent() {
  co_await Seconds(0.5f);
  auto& holder = MandalaTextureDataContainer::Instance();
  TexturePtr picture = std::exchange(holder.mandalaTexture, nullptr);
  if (!picture) picture = SaveSystem::Instance().GetMandalaBaseTexture(mandalaFileName_);
  if (!picture) co_return;

  cellTrackingTexture = picture;
  const int side = cellTrackingTextureResolution;
  board->InitializeCell(TextureUtils::ScaleTexture(*picture, side, side));
  board->SetCoverTexture(picture);
  if (!mandalaFileName_.empty()) {
    if (const TexturePtr saved = SaveSystem::Instance().GetMandalaSavedCoverTexture(mandalaFileName_)) {
      board->Resume(*saved);
    }
  }
  ShowBrushPreviews(true);
}

// --- Tools and palettes

void ColoringPaintManager::InitializeSample() {
  const auto tools = modeListParent->GetAll<ColoringModeBase>();
  modes.assign(tools.begin(), tools.end());
  relayed_.assign(modes.size(), false);
  gradientBrushMode = dynamic_cast<GradientBrushMode*>(modes.at(1).Get());
  modeSwitcher->RunMode(*gradientBrushMode);
  InitToolButtons();
  InitColorButtons();
  InitFunctionalButtons();
  InitScaleSlider();
  SetScale(scaleSlider->Value());
}

void ColoringPaintManager::InitColorButtons() {
  coloringBtns.clear();
  for (Object& child : coloringPalletteParent->Children()) {
    if (child.IsActive()) {
      if (auto* button = child.Get<Button>()) coloringBtns.emplace_back(button);
    }
  }
  if (coloringBtns.empty()) return;
  ShowChosen(*coloringBtns.front(), true);
  // The starting tool paints with the colours of the swatch that shows it chosen.
  if (const auto* first = coloringBtns.front()->Owner().Get<GradientColorModel>()) {
    SetGradientColor(first->gradientColor);
  }
}

void ColoringPaintManager::InitFunctionalButtons() {
  undoButton->onClick.Subscribe(*this, &ColoringPaintManager::Undo);
  redoButton->onClick.Subscribe(*this, &ColoringPaintManager::Redo);
  saveButton->onClick.Subscribe(*this, &ColoringPaintManager::SaveTexture);
  resetButton->onClick.Subscribe(*this, &ColoringPaintManager::Reset);
  homeButton->onClick.Subscribe(*this, [this] {
    if (isLeaving_) return;
    PlayClickSound();
    LeaveForMainScreen();
  });
}

void ColoringPaintManager::InitScaleSlider() {
  if (const auto preview = brushPreview()) preview->SetEnabled(false);
  scaleSlider->onValueChanged.Subscribe(*this, [this](float value) {
    SetScale(value);
    scaleCircle->transform.scale = Vec2(value * 0.5f);
  });
  scaleCircle->transform.scale = Vec2(scaleSlider->Value() * 0.5f);
}

void ColoringPaintManager::SetScale(float scale) { SetScaleOfTools(modes, scale); }
void ColoringPaintManager::SetColor(Color color) { SetColorOfTools(modes, color); }

void ColoringPaintManager::SetGradientColor(const GradientColors& colorValues) {
  if (gradientBrushMode) gradientBrushMode->ChangeColor(colorValues);
}

void ColoringPaintManager::SelectColoringTool(ColoringToolMode toolMode, const std::string& toolModeName) {
  if (static_cast<std::size_t>(toolMode) >= modes.size()) return;
  PlayClickSound();
  SendScreenEvent("painting_tool", "type", toolModeName);
  IsActivateColorPallette(toolMode != ColoringToolMode::Erase);
  UpdateTool(toolMode);
}

void ColoringPaintManager::UpdateTool(ColoringToolMode toolMode) {
  const auto index = static_cast<std::size_t>(toolMode);
  if (index >= modes.size()) return;
  ColoringModeBase& tool = *modes[index];
  modeSwitcher->RunMode(tool);
  coloringTool = toolOfMode.at(index);
  if (toolMode == ColoringToolMode::Gradient) gradientBrushMode = dynamic_cast<GradientBrushMode*>(&tool);
  if (toolMode == ColoringToolMode::Glitter || toolMode == ColoringToolMode::Crayon ||
      toolMode == ColoringToolMode::Spray) {
    brushMode = dynamic_cast<BrushModeBase*>(&tool);
  }
  if (toolMode == ColoringToolMode::Brush) SetColor(brushColorMemory);
  if (toolMode == ColoringToolMode::Bucket) SetColor(bucketColorMemory);
  UpdatePressedToolState(static_cast<int>(index));
  UpdateColoringTool(toolMode, static_cast<int>(index));
}

void ColoringPaintManager::UpdateColoringTool(ColoringToolMode /*toolMode*/, int index) {
  ColoringModeBase& tool = *modes.at(index);
  tool.ChangeAudioClip();
  if (!relayed_.at(index)) {
    relayed_[index] = true;
    tool.onTouchDown.Subscribe(*this, [this] { paintingStart.Raise(); });
    tool.onTouchUp.Subscribe(*this, [this] { paintingEnd.Raise(); });
  }
  UpdatePressedColorPalletteState(index);
}

void ColoringPaintManager::UpdatePressedToolState(int index) {
  for (std::size_t i = 0; i < coloringToolBtns.size(); ++i) {
    ShowChosen(*coloringToolBtns[i], static_cast<int>(i) == index);
  }
}

void ColoringPaintManager::UpdatePressedColorPalletteState(int index) {
  const std::array remembered{0,
                              lastGradientColorIndex,
                              lastGlitterColorIndex,
                              lastCrayonColorIndex,
                              lastBrushColorIndex,
                              lastSprayColorIndex,
                              lastBucketColorIndex};
  if (index < 1 || index >= static_cast<int>(remembered.size())) return;
  const auto place = static_cast<std::size_t>(remembered.at(index));
  if (place >= coloringBtns.size()) return;
  ShowChosen(*coloringBtns[place], true);
  StartRoutine(ShowChosenSwatch(coloringBtns[place]->Owner()));
}

// The palette panel switches the lists in the same click, so the palette is laid out anew a frame later.
Routine ColoringPaintManager::ShowChosenSwatch(Handle<Object> swatch) {
  co_await NextFrame();
  auto* view = coloringPalletteParent->GetInParents<ScrollView>();
  if (!swatch || !view) co_return;
  Layout::ArrangeAll();
  view->SetOffset(0);
  view->SetOffset(view->OffsetShowing(*swatch, swatchMargin));
}

void ColoringPaintManager::IsActivateColorPallette(bool isActive) { colorPalletteObj->SetActive(isActive); }

void ColoringPaintManager::ChooseSwatch(int& last, const Object& swatch, bool reports) {
  if (last >= 0 && last < static_cast<int>(coloringBtns.size())) ShowChosen(*coloringBtns[last], false);
  last = swatch.SiblingIndex();
  if (reports) SendScreenEvent("painting_color_unlock", "type", fmt::format("clk_{}", last));
}

void ColoringPaintManager::SetGradientColor(const GradientColorModel& model, const Object& goTransform) {
  SetGradientColor(model.gradientColor);
  ChooseSwatch(lastGradientColorIndex, goTransform);
}

void ColoringPaintManager::SetGlitterColor(const TextureModel& model, const Object& goTransform) {
  SetGlitter(model.targetTexture);
  ChooseSwatch(lastGlitterColorIndex, goTransform);
}

void ColoringPaintManager::SetGlitter(const TexturePtr& glitterTex) {
  if (brushMode) brushMode->SetBrushShape(glitterTex);
}

void ColoringPaintManager::SetCrayonColor(const TexturePtr& tex, const Object& goTransform) {
  SetGlitter(tex);
  ChooseSwatch(lastCrayonColorIndex, goTransform, true);
}

void ColoringPaintManager::SetBrushColor(Color color, const Object& goTransform) {
  SetColor(color);
  brushColorMemory = color;
  ChooseSwatch(lastBrushColorIndex, goTransform, true);
}

void ColoringPaintManager::SetSprayColor(const TexturePtr& tex, const Object& goTransform) {
  SetGlitter(tex);
  ChooseSwatch(lastSprayColorIndex, goTransform, true);
}

void ColoringPaintManager::SetBucketColor(Color color, const Object& goTransform) {
  SetColor(color);
  bucketColorMemory = color;
  ChooseSwatch(lastBucketColorIndex, goTransform, true);
}

// --- History

// The bucket forgets its last fill, so that the same cell can be filled again.
void ColoringPaintManager::RunBucketAfresh() {
  if (coloringTool != ColoringTool::bucket || modes.size() <= bucketIndex) return;
  modeSwitcher->RunMode(*modes[bucketIndex]);
  SetColor(bucketColorMemory);
}

void ColoringPaintManager::Undo() {
  if (!IsBoardReady()) return;
  PlayClickSound();
  board->paintHistorySaver->Undo(board->GetMainTexture());
  RunBucketAfresh();
}

void ColoringPaintManager::Redo() {
  if (!IsBoardReady()) return;
  PlayClickSound();
  board->paintHistorySaver->Redo(board->GetMainTexture());
  RunBucketAfresh();
}

void ColoringPaintManager::Reset() {
  if (!IsBoardReady()) return;
  PlayClickSound();
  board->ResetBoardTexture();
  RunBucketAfresh();
}

// --- Saving and leaving

void ColoringPaintManager::SaveTexture() {
  if (!IsBoardReady() || isLeaving_) return;
  PlayClickSound();
  const TexturePtr paintLayer = board->GetMainTexture();
  try {
    if (coloringContentMode == ColoringContentMode::SVGColoring) {
      *TempTextureCache::tempCacheTextureID = coloringContentID;
      OnSaveTexture(*paintLayer, coloringBoard->RenderLineArt());
    } else {
      SendScreenEvent("mandala_tap", "type", "clk_mandala_finish");
      OnSaveTexture(*paintLayer, board->GetCoverTexture());
    }
  } catch (const std::exception& error) {
    ReportSaveFailure(error);
  }
}

void ColoringPaintManager::ReportSaveFailure(const std::exception& error) {
  LogError("[ColoringPaintManager] The work was not saved: {}", error.what());
  framework::ObNativePopupController::ShowPopupNormal("coloring_save_failed_title", "coloring_save_failed",
                                                      [] {});
}

void ColoringPaintManager::OnSaveTexture(const Texture& mainTexture, const TexturePtr& coverTexture) {
  if (coloringContentMode == ColoringContentMode::Mandala) {
    OnSaveMandalaColoringTexture(mainTexture, coverTexture);
  } else {
    OnSaveSVGColoringTexture(mainTexture, coverTexture);
  }
}

void ColoringPaintManager::OnSaveSVGColoringTexture(const Texture& mainTexture,
                                                    const TexturePtr& coverTexture) {
  const auto& record = ColoringCacheDataStoreManager::Instance().coloringContentCache;
  SavedWork work = SavePageWork({mainTexture, coverTexture, Watermark()}, record.value_or(coloringCache),
                                thumbnailResolution);
  HandOverAndShow(std::move(work.fileName), std::move(work.exportTexture), false);
}

void ColoringPaintManager::OnSaveMandalaColoringTexture(const Texture& mainTexture,
                                                        const TexturePtr& coverTexture) {
  SavedWork work =
      SaveMandalaWork({mainTexture, coverTexture, Watermark()}, mandalaFileName_, thumbnailResolution);
  HandOverAndShow(std::move(work.fileName), std::move(work.exportTexture), true);
}

TexturePtr ColoringPaintManager::Watermark() const {
  return IsKoreanContent() ? waterMarkTexture : waterMarkTexture_EN;
}

// Only a work that is whole on disk reaches the check screen.
void ColoringPaintManager::HandOverAndShow(std::string fileName, TexturePtr exportTexture,
                                           bool inBackground) {
  auto& carriers = ColoringCacheDataStoreManager::Instance();
  if (carriers.willSavedData) carriers.willSavedData->ResetTexture();
  // The check screens show the latest work, whichever screen saved it.
  if (ImageSaveManager* older = ImageSaveManager::Find()) older->ResetTheData();
  carriers.willSavedData.emplace(std::move(fileName));
  carriers.willSavedData->willExportTexture = std::move(exportTexture);
  isLeaving_ = true;
  if (inBackground) {
    Scenes().LoadAsync(ColoringParameters::ColoringCheckScene);
  } else {
    Scenes().Load(ColoringParameters::ColoringCheckScene);
  }
}

void ColoringPaintManager::LeaveForMainScreen() {
  if (isLeaving_) return;
  isLeaving_ = true;
  ShowLoading();
  StartRoutine(BackToMainSceneWithADs());
}

void ColoringPaintManager::Update() {
  if (Input().WasHit(Key::Back)) LeaveForMainScreen();
}

void ColoringPaintManager::OnDisable() {
  *ColoringParameters::isMandala = false;
  ColoringParameters::mandalaFileName->clear();
}

void ColoringPaintManager::OnDestroy() {
  const auto seconds = static_cast<std::int64_t>(Time().UnscaledNow() - stopwatch.startedAt);
  LogInfo("Stay Time: {}(s)", seconds);
  SendScreenEvent("painting_time", "time", seconds);
}

}  // namespace coloring
