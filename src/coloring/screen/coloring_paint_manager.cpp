/*
 * Runs the coloring screen for mandalas and catalogue pages, from opening to saving and leaving.
 * Awake picks the mode and the matching set of board objects, and Start loads the picture onto
 * that board and resumes saved paint. Undo, redo, reset and save first go through SettleBoard, so
 * that they work on finished steps. A successful save fills the shared carrier and loads the check
 * scene, while a failed one leaves the user here; isLeaving_ keeps saving and leaving from running
 * twice.
 */
#include "coloring/screen/coloring_paint_manager.h"

#include "coloring/check/image_save_manager.h"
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

constexpr int bucketIndex = static_cast<int>(ColoringToolMode::Bucket);

void ShowLoading() {
  if (const auto overlay = framework::LoadingScreenManager::Instance()) overlay->ShowLoading();
}

}  // namespace

// A page opened from its stored picture uses the mandala preview, because it is painted on the
// mandala board too.
Handle<Graphic> ColoringPaintManager::brushPreview() const {
  return coloringContentMode == ColoringContentMode::SVGColoring ? coloringBrushPreview : mandalaBrushPreview;
}

// --- Opening

void ColoringPaintManager::Awake() {
  // The previews stay hidden until a picture has been loaded.
  ShowBrushPreviews(false);
  // The mandala flag wins over a cached page record. Both parameters are read here, since
  // OnDisable clears them.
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
  // Without a record there is no stored picture either, so the mode falls to SVGColoring, and
  // Start then goes back to the main scene.
  coloringContentMode = storedPicture_ ? ColoringContentMode::PNGColoring : ColoringContentMode::SVGColoring;
  UseSet(storedPicture_ != nullptr);
}

// Board, mode switcher and mode list must change together, or the tools would act on a board that
// is not shown.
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
  // OnDestroy measures the stay from this moment.
  stopwatch.startedAt = Time().UnscaledNow();
  ApplyBasicButtonSound();
  if (coloringContentMode == ColoringContentMode::Mandala) {
    // The routine waits before it touches the board, so InitializeSample runs ahead of the
    // mandala's loading. For a page the order is the reverse.
    StartRoutine(LoadMandalaContent());
    InitializeSample();
    return;
  }
  if (!ColoringCacheDataStoreManager::Instance().coloringContentCache) {
    Scenes().LoadAsync(ColoringParameters::MainScene);
    return;
  }
  // On failure FailToOpen has already begun the return to the main scene, so the previews stay
  // hidden.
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
  // With a stored picture the SVG text is not read at all; the picture serves as both the source
  // of the cells and the cover.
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
    // Missing text, unreadable text and a drawing without shapes all end here, before any tool is
    // set up.
    if (!tracking || !coloringBoard->HasShapes()) {
      FailToOpen();
      return false;
    }
    // Writing it takes longer than the rest of the opening, and nothing waits for it.
    Workers().Run([files = &SaveSystem::Instance(), tracking, id = coloringContentID] {
      // The task holds its own copy of the id and does not use the screen, which may close before
      // the writing ends. A failure is only logged: the next opening finds no picture and reads
      // the SVG text again. After a success, Awake finds the picture and chooses PNGColoring.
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
  // The preferences map a page's id to the file name of its saved work; an empty name means there
  // is none, and the page starts blank.
  const std::string fileName = Preferences().GetString(coloringContentID);
  if (fileName.empty()) return;
  if (const TexturePtr saved = SaveSystem::Instance().GetColoringSavedCoverTexture(fileName)) {
    board->Resume(*saved);
  }
}

Routine ColoringPaintManager::LoadMandalaContent() {
  co_await Seconds(0.5f);
  auto& holder = MandalaTextureDataContainer::Instance();
  // Taking the picture out of the holder keeps a later opening from receiving this one. If none
  // was handed over, the stored line art is looked up by name.
  TexturePtr picture = std::exchange(holder.mandalaTexture, nullptr);
  if (!picture) picture = SaveSystem::Instance().GetMandalaBaseTexture(mandalaFileName_);
  // The board is left without a picture and the previews stay hidden.
  if (!picture) co_return;

  cellTrackingTexture = picture;
  const int side = cellTrackingTextureResolution;
  board->InitializeCell(TextureUtils::ScaleTexture(*picture, side, side));
  board->SetCoverTexture(picture);
  // A mandala without a name has not been saved, so it has no paint to resume.
  if (!mandalaFileName_.empty()) {
    if (const TexturePtr saved = SaveSystem::Instance().GetMandalaSavedCoverTexture(mandalaFileName_)) {
      board->Resume(*saved);
    }
  }
  ShowBrushPreviews(true);
}

// --- History

// The bucket forgets its last fill, so that the same cell can be filled again.
void ColoringPaintManager::RunBucketAfresh() {
  if (coloringTool != ColoringTool::bucket || modes.size() <= bucketIndex) return;
  // The colour is set after the mode has been started again, so that the fresh run fills with the
  // remembered bucket colour.
  modeSwitcher->RunMode(*modes[bucketIndex]);
  SetColor(bucketColorMemory);
}

// Returns false while the board is not ready, and the callers then drop the click. Otherwise it
// closes a step still under way, which would be only half recorded when the history or a save used
// the paint layer.
bool ColoringPaintManager::SettleBoard() {
  if (!IsBoardReady()) return false;
  if (modeSwitcher) modeSwitcher->FinishBegunStep();
  return true;
}

void ColoringPaintManager::Undo() {
  if (!SettleBoard()) return;
  PlayClickSound();
  // History is applied straight to the main texture, so the bucket has to run afresh afterwards:
  // its memory of the last fill no longer matches what is painted.
  board->paintHistorySaver->Undo(board->GetMainTexture());
  RunBucketAfresh();
}

void ColoringPaintManager::Redo() {
  if (!SettleBoard()) return;
  PlayClickSound();
  board->paintHistorySaver->Redo(board->GetMainTexture());
  RunBucketAfresh();
}

void ColoringPaintManager::Reset() {
  if (!SettleBoard()) return;
  PlayClickSound();
  board->ResetBoardTexture();
  RunBucketAfresh();
}

// --- Saving and leaving

void ColoringPaintManager::SaveTexture() {
  // Once the check scene is loading, further clicks must not save the work again.
  if (isLeaving_ || !SettleBoard()) return;
  PlayClickSound();
  const TexturePtr paintLayer = board->GetMainTexture();
  try {
    if (coloringContentMode == ColoringContentMode::SVGColoring) {
      *TempTextureCache::tempCacheTextureID = coloringContentID;
      // A page opened from SVG has its line art rendered from the shapes. In the other modes the
      // cover set at opening is the line art.
      OnSaveTexture(*paintLayer, coloringBoard->RenderLineArt());
    } else {
      SendEvent("mandala_tap", "type", "clk_mandala_finish");
      OnSaveTexture(*paintLayer, board->GetCoverTexture());
    }
  } catch (const std::exception& error) {
    // isLeaving_ is still false when saving throws, so the user stays on the screen with the
    // painting and can try again.
    ReportSaveFailure(error);
  }
}

void ColoringPaintManager::ReportSaveFailure(const std::exception& error) {
  LogError("[ColoringPaintManager] The work was not saved: {}", error.what());
  framework::ObNativePopupController::ShowPopupNormal("coloring_save_failed_title", "coloring_save_failed",
                                                      [] {});
}

void ColoringPaintManager::OnSaveTexture(const Texture& mainTexture, const TexturePtr& coverTexture) {
  // Both page modes take the other branch: a page opened from its picture is still saved as a
  // page, under its record.
  if (coloringContentMode == ColoringContentMode::Mandala) {
    OnSaveMandalaColoringTexture(mainTexture, coverTexture);
  } else {
    OnSaveSVGColoringTexture(mainTexture, coverTexture);
  }
}

void ColoringPaintManager::OnSaveSVGColoringTexture(const Texture& mainTexture,
                                                    const TexturePtr& coverTexture) {
  const auto& record = ColoringCacheDataStoreManager::Instance().coloringContentCache;
  // The shared record is preferred; the copy made in Awake stands in if the record has been
  // cleared since.
  SavedWork work = SavePageWork({mainTexture, coverTexture, Watermark()}, record.value_or(coloringCache),
                                thumbnailResolution);
  HandOverAndShow(std::move(work.fileName), std::move(work.exportTexture), false);
}

void ColoringPaintManager::OnSaveMandalaColoringTexture(const Texture& mainTexture,
                                                        const TexturePtr& coverTexture) {
  // The name the mandala was opened under is passed along, and may be empty for a new one.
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
  // The old carrier is reset before this replaces it. The name is moved into the new one, so
  // fileName must not be read afterwards.
  carriers.willSavedData.emplace(std::move(fileName));
  carriers.willSavedData->willExportTexture = std::move(exportTexture);
  // Set before the scene change, because an asynchronous load leaves this screen running, and a
  // click or the back key could still arrive.
  isLeaving_ = true;
  if (inBackground) {
    Scenes().LoadAsync(ColoringParameters::ColoringCheckScene);
  } else {
    Scenes().Load(ColoringParameters::ColoringCheckScene);
  }
}

void ColoringPaintManager::LeaveForMainScreen() {
  // The flag is shared with saving: after a successful save the back key is ignored, and once
  // leaving has begun nothing more is saved.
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
  // These parameters outlive the screen. Left set, they would make the next page open as this
  // mandala.
  ColoringParameters::mandalaFileName->clear();
}

void ColoringPaintManager::OnDestroy() {
  // The cast drops the fraction, so a stay of 12.9 seconds is reported as 12. The event is sent
  // even when the log line is turned off.
  const auto seconds = static_cast<std::int64_t>(Time().UnscaledNow() - stopwatch.startedAt);
  if (WritesLineFor("painting_time")) LogInfo("Stay Time: {}(s)", seconds);
  SendEvent("painting_time", "time", seconds);
}

}  // namespace coloring
