#include "coloring/older/pmb_coloring_sample.h"

#include "content/storage/save_system.h"
#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"

namespace coloring::older {

using namespace engine;
using content::SaveSystem;

namespace {

struct Stored {
  SaveSystem::Text text;
  SaveSystem::Path folder;
};

// A page first opened on the newer screens has its text in their folder.
Stored StoredText(const std::string& id) {
  for (SaveSystem::Path folder : {SaveSystem::OlderSVGFolder(), SaveSystem::CATEGORYSVG_SAVE_FOLDER()}) {
    if (auto text = SaveSystem::GetSVGIn(folder, id)) return {std::move(text), std::move(folder)};
  }
  return {};
}

}  // namespace

void PMBColoringSample::Start() {
  if (!BeginScreen(imgDataMgr)) return;
  const std::string& id = imgDataMgr->id;
  if (id.empty()) return LeadBack("no page was chosen");
  const auto [text, folder] = StoredText(id);
  defaultSVGText = text.value_or("");
  TexturePtr tracking;
  try {
    if (!defaultSVGText.empty()) tracking = coloringBoard->InitializeWithSVG(defaultSVGText);
  } catch (const PictureError& error) {
    LogError("[PMBColoringSample] The page {} cannot be read: {}", id, error.what());
  }
  if (!tracking || !coloringBoard->HasShapes()) {
    // The text would fail in the same way at every opening, so it goes, and is fetched afresh next time.
    if (text) SaveSystem::RemoveSVGIn(folder, id);
    return LeadBack("its drawing is missing or unreadable");
  }
  InitializeSample();
  // A name left over from another page's work would have this page overwrite it.
  if (!imgDataMgr->fileName.empty() && Preferences().GetString(imgDataMgr->fileName) != id) {
    LogWarning("[PMBColoringSample] {} is not a work of {}, which starts afresh", imgDataMgr->fileName, id);
    imgDataMgr->fileName.clear();
  }
  Resume(imgDataMgr->fileName);
  detailedContent = {};
  detailedContent.id = id;
  detailedContent.is_free = imgDataMgr->is_free;
  detailedContent.is_new = imgDataMgr->is_new;
  ShowBrushPreviews(true);
}

void PMBColoringSample::SaveTexture() {
  if (isLeaving_ || !SettleBoard()) return;
  PlayClickSound();
  try {
    OnSaveTexture(*board->GetMainTexture(), coloringBoard->RenderLineArt());
  } catch (const std::exception& error) {
    ReportSaveFailure(error);
  }
}

// The name goes back into the carrier, so that saving again overwrites this work.
void PMBColoringSample::OnSaveTexture(const Texture& mainTexture, const TexturePtr& coverTexture) {
  const SavedWork work = SavePageWork({mainTexture, coverTexture, Watermark()}, detailedContent,
                                      imgDataMgr->fileName, thumbnailResolution);
  imgDataMgr->fileName = work.fileName;
  HandOver(work, framework::ColoringParameters::ColoringCheckScene);
}

}  // namespace coloring::older
