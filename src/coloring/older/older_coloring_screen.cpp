/*
 * Drives an older coloring screen from its set-up to the moment it leaves. BeginScreen looks for
 * the carrier of the chosen work and leads back when there is none, so a derived screen may
 * continue only if it returns true. A tool button passes its place in the row on as the tool, and
 * a tapped swatch is then applied only if its tag belongs to the running tool. GoHome, LeadBack
 * and HandOver end the screen and set isLeaving_; HandOver also leaves the saved work in
 * ImageSaveManager for the check scene.
 */
#include "coloring/older/older_coloring_screen.h"

#include <fmt/format.h>

#include "coloring/older/older_names.h"
#include "coloring/screen/coloring_buttons.h"
#include "coloring/screen/screen_events.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/translations.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace coloring::older {

using namespace engine;
using content::ImageDataManager;
using framework::ColoringTool;

namespace {

// The words of the tool buttons' event, by their place in the row.
constexpr std::array toolWords{"erase", "gradient", "glitter", "crayon", "brush", "spray", "bucket"};

}  // namespace

void GoToMainScene() {
  if (!Scenes().Has(mainScene)) {
    LogError("[OlderScreens] The older main screen \"{}\" is not part of this build", mainScene);
    return;
  }
  Scenes().Load(mainScene);
}

void OlderColoringScreen::Awake() { ShowBrushPreviews(false); }

bool OlderColoringScreen::BeginScreen(Handle<ImageDataManager>& carrier) {
  stopwatch.startedAt = Time().UnscaledNow();
  ApplyBasicButtonSound();
  imageSaveMgr = ImageSaveManager::Storage();
  willImageSaveStorage = imageSaveMgr->Owner();
  // Unlike the storage above, this carrier is only looked up and never made here: a missing
  // object, or one without the component, means that no work was chosen.
  const Object* source = Scenes().Find(paintingSource);
  carrier = source ? source->Get<ImageDataManager>() : nullptr;
  if (!carrier) LeadBack("nothing was chosen");
  return static_cast<bool>(carrier);
}

void OlderColoringScreen::LeadBack(std::string_view why) {
  LogError("[OlderScreens] {} cannot be opened: {}", Scenes().CurrentName(), why);
  framework::ObNativePopupController::ShowToast(Translate("coloring_page_unopened"), false);
  isLeaving_ = true;
  GoToMainScene();
}

void OlderColoringScreen::Resume(const std::string& fileName) {
  if (fileName.empty()) return;
  // A first visit has no file name or no saved cover; the board then stays as the set-up left it.
  if (const TexturePtr saved = content::SaveSystem::Instance().GetColoringSavedCoverTexture(fileName)) {
    board->Resume(*saved);
  }
}

void OlderColoringScreen::PlayClickSound() {
  if (audiosource) audiosource->Play();
}

// --- Tools and palettes

void OlderColoringScreen::InitToolButtons() {
  UpdatePressedToolState(1);
  for (std::size_t i = 0; i < coloringToolBtns.size(); ++i) {
    coloringToolBtns[i]->onClick.Subscribe(*this, [this, i] { OnToolClick(i); });
  }
}

void OlderColoringScreen::OnToolClick(std::size_t index) {
  // Places 0 to 6 have a word; a button further along selects no tool. Place 3 gives "clk_crayon"
  // and the ColoringToolMode of value 3, so the enum, the words and the buttons in the scene must
  // keep the same order.
  if (index >= toolWords.size()) {
    coloringTool = ColoringTool::none;
    return;
  }
  SelectColoringTool(static_cast<ColoringToolMode>(index), fmt::format("clk_{}", toolWords.at(index)));
}

void OlderColoringScreen::InitColorButtons() {
  ColoringPaintManager::InitColorButtons();
  for (const auto& button : coloringBtns) {
    // The swatch is held through a handle that is tested at each click, so a click without its
    // object is ignored.
    button->onClick.Subscribe(*this, [this, swatch = Handle<Object>(button->Owner())] {
      if (swatch) OnPaletteClick(*swatch);
    });
  }
}

// A swatch acts only for the tool that runs.
void OlderColoringScreen::OnPaletteClick(Object& swatch) {
  struct Kind {
    std::string_view tag;
    ColoringTool tool;
    std::string_view word;
  };
  // The word is used for the log line. Left empty, as for the gradient, it also exempts the kind
  // from the click that sounds whatever tool runs.
  static constexpr std::array kinds{Kind{PaletteTags::gradient, ColoringTool::gradient, ""},
                                    Kind{PaletteTags::glitter, ColoringTool::glitter, "Glitter"},
                                    Kind{PaletteTags::crayon, ColoringTool::crayon, "Crayon"},
                                    Kind{PaletteTags::brush, ColoringTool::brush, "Brush"},
                                    Kind{PaletteTags::spray, ColoringTool::spray, "Spray"},
                                    Kind{PaletteTags::bucket, ColoringTool::bucket, "Bucket"}};
  const auto kind = std::ranges::find(kinds, std::string_view(swatch.tag), &Kind::tag);
  if (kind == kinds.end()) return;
  // With the crayon running on the page screen, a tap on a glitter swatch logs and clicks but
  // changes nothing, while a tap on a gradient swatch is silent. On the mandala screen both are
  // silent.
  const bool matches = coloringTool == kind->tool;
  // The page screen clicks for every swatch but the gradients, whatever tool runs.
  if (ClicksForEveryPalette() && !kind->word.empty()) {
    LogInfo("{} Btn event", kind->word);
    PlayClickSound();
  } else if (matches) {
    PlayClickSound();
  }
  if (!matches) return;

  // The event carries the swatch's place among its siblings, so the third one is sent as "clk_2"
  // if places count from 0. Its line needs both the caller's wish and WritesLineFor.
  const auto sendEvent = [&](bool lined) {
    SendScreenEvent("painting_color_unlock", "type", fmt::format("clk_{}", swatch.SiblingIndex()),
                    lined && WritesLineFor("painting_color_unlock"));
  };
  // Each swatch must carry the component that its tag calls for: a GradientColorModel for the
  // gradient, a TextureModel for glitter, crayon and spray, a ColorModel for brush and bucket.
  switch (kind->tool) {
    case ColoringTool::gradient:
      // A gradient's pick goes without its line.
      sendEvent(false);
      SetGradientColor(swatch.Require<GradientColorModel>(), swatch);
      break;
    case ColoringTool::glitter:
      sendEvent(true);
      SetGlitterColor(swatch.Require<TextureModel>(), swatch);
      break;
    case ColoringTool::crayon:
      SetCrayonColor(swatch.Require<TextureModel>().targetTexture, swatch);
      break;
    case ColoringTool::spray:
      SetSprayColor(swatch.Require<TextureModel>().targetTexture, swatch);
      break;
    case ColoringTool::brush:
      SetBrushColor(swatch.Require<ColorModel>().targetColor, swatch);
      break;
    // Only the bucket gets here, since the tool comes from the table above. A new kind in that
    // table needs its own case, or it would be treated as a bucket color.
    default:
      SetBucketColor(swatch.Require<ColorModel>().targetColor, swatch);
      break;
  }
  if (auto* button = swatch.Get<Button>()) ShowChosen(*button, true);
}

// --- The function buttons and leaving

void OlderColoringScreen::InitFunctionalButtons() {
  undoButton->onClick.Subscribe(*this, [this] { Undo(); });
  redoButton->onClick.Subscribe(*this, [this] { Redo(); });
  saveButton->onClick.Subscribe(*this, [this] { SaveTexture(); });
  resetButton->onClick.Subscribe(*this, [this] { Reset(); });
  homeButton->onClick.Subscribe(*this, [this] {
    // GoHome checks the flag as well; testing it here first keeps a late tap from making a sound.
    if (isLeaving_) return;
    PlayClickSound();
    GoHome();
  });
}

void OlderColoringScreen::Update() {
  if (Input().WasHit(Key::Back)) GoHome();
}

void OlderColoringScreen::GoHome() {
  if (isLeaving_) return;
  isLeaving_ = true;
  // The choice is dropped before the scene changes, so it does not outlive this screen. The back
  // key can come before the set-up has found a carrier, hence the test.
  if (ImageDataManager* carrier = Carrier()) carrier->ResetTheData();
  GoToMainScene();
}

void OlderColoringScreen::HandOver(const SavedWork& work, std::string_view checkScene) {
  imageSaveMgr = ImageSaveManager::Storage();
  willImageSaveStorage = imageSaveMgr->Owner();
  imageSaveMgr->willStoredImageName = work.fileName;
  // Passing the export's own size keeps the copy from being stretched.
  const IVec2 size = work.exportTexture->Size();
  imageSaveMgr->SetExportTexture(size.x, size.y, *work.exportTexture);
  // Has to be noted before the load below, while the current scene is still the one that back
  // should return to.
  imageSaveMgr->savedFrom = Scenes().CurrentName();
  // The check screens show the latest work, whichever screen saved it.
  auto& newer = content::ColoringCacheDataStoreManager::Instance().willSavedData;
  // ColorCheckUIManager prefers the newer store whenever it holds a picture. Emptying it makes
  // that screen fall through to TakeOlderWork, which reads what was stored above.
  if (newer) newer->ResetTexture();
  newer.reset();
  isLeaving_ = true;
  Scenes().Load(checkScene);
}

}  // namespace coloring::older
