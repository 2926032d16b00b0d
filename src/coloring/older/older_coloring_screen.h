#pragma once

#include <string>
#include <string_view>

#include "coloring/check/image_save_manager.h"
#include "coloring/screen/coloring_paint_manager.h"
#include "coloring/screen/work_saver.h"
#include "content/storage/image_data_manager.h"

namespace coloring::older {

// Loads the older main screen, or says why it cannot.
void GoToMainScene();

// What the older page and mandala screens do alike. They take the newer screen's tools, palettes and history,
// and differ from it in the wiring: the tool buttons by their place, every palette button by its tag, a
// click from the screen's own source, the chosen work from the carrier on "PaintingSource", the saved work
// to the carrier on "WillImageSaveStorage", and the main screen at once on leaving.
class OlderColoringScreen : public ColoringPaintManager {
 public:
  engine::Handle<engine::Object> willImageSaveStorage;
  engine::Handle<ImageSaveManager> imageSaveMgr;

  void Awake() override;
  void Update() override;

  void InitToolButtons() override;
  void InitColorButtons() override;
  void InitFunctionalButtons() override;
  void PlayClickSound() override;
  void PlayBasicButtonSound() { PlayClickSound(); }

  void OnTouchDownEvent() { paintingStart.Raise(); }
  void OnTouchUpEvent() { paintingEnd.Raise(); }

  // Empties the carrier and loads the main screen.
  void GoHome();

 protected:
  // The carrier of the chosen work; none until the set-up has found it.
  [[nodiscard]] virtual content::ImageDataManager* Carrier() const = 0;
  // The page screen clicks for a palette of another tool too; the mandala screen does not.
  [[nodiscard]] virtual bool ClicksForEveryPalette() const = 0;
  // No tool button writes its event's line.
  [[nodiscard]] bool WritesLineFor(std::string_view event) const override { return event != "painting_tool"; }

  // The set-up that both share: the clock, the click's volume and the two carriers. False, and on the way
  // back, without the carrier of the chosen work.
  [[nodiscard]] bool BeginScreen(engine::Handle<content::ImageDataManager>& carrier);
  // A page or mandala that cannot be opened: a toast, and back to the main screen.
  void LeadBack(std::string_view why);
  // The saved work becomes the state that undo goes back to.
  void Resume(const std::string& fileName);
  // Hands the work to the check screen, which it then opens.
  void HandOver(const SavedWork& work, std::string_view checkScene);

 private:
  void OnToolClick(std::size_t index);
  void OnPaletteClick(engine::Object& swatch);
};

}  // namespace coloring::older
