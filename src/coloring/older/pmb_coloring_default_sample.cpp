/*
 * Opens a mandala on the older board and saves its painting. Start finds the line art, sets up the
 * board and, where it may, restores earlier paint; SaveTexture settles the board and passes the
 * layers to OnSaveTexture, which stores them and hands the result to the check scene. Both share
 * the carrier's file name.
 */
#include "coloring/older/pmb_coloring_default_sample.h"

#include "coloring/screen/screen_events.h"
#include "content/storage/save_system.h"
#include "framework/app/coloring_parameters.h"
#include "painting/canvas/texture_utils.h"
#include "painting/saver/texture_data_container.h"

namespace coloring::older {

using namespace engine;
using content::SaveSystem;

void PMBColoringDefaultSample::Start() {
  if (!BeginScreen(paintingDataMgr)) return;
  TexturePtr drawing = painting::TextureDataContainer::GetTempTexture();
  // A drawing handed over in memory opens without earlier paint. The one read from storage has a
  // name under which saved paint can be resumed.
  const bool isStored = !drawing;
  if (isStored) drawing = SaveSystem::Instance().GetMandalaBaseTexture(paintingDataMgr->fileName);
  if (!drawing) return LeadBack("its line art is missing");
  cellTrackingTexture = drawing;
  const int side = cellTrackingTextureResolution;
  // Cells are tracked on a scaled square copy, while the cover keeps the drawing as it came.
  board->InitializeCell(painting::TextureUtils::ScaleTexture(*drawing, side, side));
  board->SetCoverTexture(drawing);
  InitializeSample();
  if (isStored && !paintingDataMgr->mandalaReset) Resume(paintingDataMgr->fileName);
  ShowBrushPreviews(true);
}

void PMBColoringDefaultSample::SaveTexture() {
  if (isLeaving_ || !SettleBoard()) return;
  SendEvent("mandala_tap", "type", "clk_mandala_finish");
  PlayClickSound();
  // Cleared so that the next opening of the stored work resumes its paint.
  paintingDataMgr->mandalaReset = false;
  try {
    OnSaveTexture(*board->GetMainTexture(), board->GetCoverTexture());
  } catch (const std::exception& error) {
    ReportSaveFailure(error);
  }
}

// The name goes back into the carrier, so that saving again overwrites this work.
void PMBColoringDefaultSample::OnSaveTexture(const Texture& mainTexture, const TexturePtr& coverTexture) {
  const SavedWork work = SaveMandalaWork({mainTexture, coverTexture, Watermark()}, paintingDataMgr->fileName,
                                         thumbnailResolution);
  paintingDataMgr->fileName = work.fileName;
  HandOver(work, framework::ColoringParameters::MandalaCheckScene);
}

}  // namespace coloring::older
