/*
 * Runs the mandala drawing screen. SetUp prepares the board, waits a frame and only then wires the
 * buttons, the drawing mode and the history. The finished pattern goes to the coloring scene
 * through MandalaTextureDataContainer, and isLeaving_ keeps a second way out from starting once
 * one is under way.
 */
#include "coloring/mandala/mandala_sample.h"

#include "coloring/screen/mandala_texture_data_container.h"
#include "coloring/screen/screen_events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/ad_manager.h"
#include "framework/ui/loading_screen_manager.h"
#include "painting/canvas/texture_utils.h"

namespace coloring {

using namespace engine;
using framework::ColoringParameters;

namespace {

void ShowLoading() {
  if (const auto overlay = framework::LoadingScreenManager::Instance()) overlay->ShowLoading();
}

}  // namespace

void MandalaSample::Awake() {
  Screen().fullScreen = true;
  ApplyBasicButtonSound();
}

void MandalaSample::ApplyBasicButtonSound() {
  if (!audiosource) return;
  // The volume is read when this runs, at Awake, so a preference changed later has no effect until
  // it is called again. Without an audio source mSoundVolume stays at its default of 1.
  mSoundVolume = Preferences().GetFloat(SOUNDEFFECTS_PLAYER_PREFS);
  audiosource->volume = mSoundVolume;
}

Routine MandalaSample::SetUp() {
  framework::AdManager::Instance().HideBannerAds();
  board->InitializeMandalaBoard();
  // The buttons respond only after this frame, but Update already handles the back key.
  co_await NextFrame();
  InitTopButtons();
  InitModeButtons();
  board->paintHistorySaver->onHistoryChanged.Subscribe(*this, &MandalaSample::SetHistoryButtonState);
}

void MandalaSample::InitTopButtons() {
  undoButton->onClick.Subscribe(*this, [this] {
    PlayBasicButtonSound();
    board->paintHistorySaver->Undo(board->GetCoverTexture());
  });
  redoButton->onClick.Subscribe(*this, [this] {
    PlayBasicButtonSound();
    board->paintHistorySaver->Redo(board->GetCoverTexture());
  });
  resetButton->onClick.Subscribe(*this, &MandalaSample::Reset);
  colorButton->onClick.Subscribe(*this, [this] {
    if (isLeaving_) return;
    SendScreenEvent("mandala_tap", "type", "clk_mandala_painting");
    ShowLoading();
    PlayBasicButtonSound();
    LoadColoring();
  });
  homeButton->onClick.Subscribe(*this, [this] {
    // BackToMainSceneWithADs has its own guard, but a second tap would reach it only after the
    // overlay and the sound, so the check is made here too.
    if (isLeaving_) return;
    ShowLoading();
    PlayBasicButtonSound();
    BackToMainSceneWithADs();
  });
}

void MandalaSample::SetHistoryButtonState() {
  undoButton->interactable = board->paintHistorySaver->undoCount() > 0;
  redoButton->interactable = board->paintHistorySaver->redoCount() > 0;
}

void MandalaSample::Reset() {
  PlayBasicButtonSound();
  board->ResetBoardTexture();
}

void MandalaSample::LoadColoring() {
  // Set before the load so that the home button and the back key do nothing from here on.
  isLeaving_ = true;
  *ColoringParameters::isMandala = true;
  // Hands over a copy of the cover texture. Like the mandala flag, it has to be in place before
  // the coloring scene is loaded.
  MandalaTextureDataContainer::Instance().SetMandalaTexture(
      painting::TextureUtils::ToTexutre2D(*board->GetCoverTexture()));
  Scenes().Load(ColoringParameters::ColoringScene);
}

void MandalaSample::PlayBasicButtonSound() {
  if (audiosource) audiosource->Play();
}

void MandalaSample::BackToMainSceneWithADs() {
  if (std::exchange(isLeaving_, true)) return;
  // The qualifier selects the free function of the namespace; the bare name would find this method
  // itself.
  StartRoutine(coloring::BackToMainSceneWithADs());
}

void MandalaSample::Update() {
  if (Input().WasHit(Key::Back)) BackToMainSceneWithADs();
}

}  // namespace coloring
