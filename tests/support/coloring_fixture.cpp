#include "support/coloring_fixture.h"

#include <fmt/format.h>

#include <cstdlib>

#include "content/server/data_download_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "framework/app/coloring_parameters.h"
#include "painting/board/cell_coloring_board.h"

namespace support {

using namespace engine;
using framework::ColoringParameters;

namespace {

constexpr auto firstScene = "SampleMain";

// OpenPage fetches through this manager and also takes its presence as the sign that the app has
// been launched.
void BuildStandIn(Object& scene) { scene.AddChild("mainScreen").Add<content::DataDownloadManager>(); }

}  // namespace

ColoringJourney::ColoringJourney() { options.firstScene = firstScene; }

void ColoringJourney::Launch() {
  Relaunch();
  if (!Scenes().Has(ColoringParameters::MainScene))
    Scenes().Register(ColoringParameters::MainScene, BuildStandIn);
  Scenes().Load(ColoringParameters::MainScene);
  // A failed ASSERT leaves only this method; the caller goes on.
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == ColoringParameters::MainScene; }));
  Frames(2);
}

void ColoringJourney::OpenPage(const std::string& pageID) {
  if (!Scenes().FindComponent<content::DataDownloadManager>()) Launch();
  bool fetched = false;
  content::DataDownloadManager::Instance()->SetSVGContentByID(pageID, [&] { fetched = true; });
  ASSERT_TRUE(RunUntil([&] { return fetched; })) << pageID;
  // Set before EnterColoring, since loading a scene by name carries no page with it.
  content::ColoringCacheDataStoreManager::Instance().coloringContentCache =
      content::ColoringContentCache(pageID);
  EnterColoring();
}

void ColoringJourney::OpenMandalaScreen() {
  Scenes().Load(ColoringParameters::MandalaScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == ColoringParameters::MandalaScene; }));
  Frames(3);
}

// The two values are written before the scene loads, for the same reason as the page in OpenPage.
void ColoringJourney::OpenSavedMandala(const std::string& fileName) {
  *ColoringParameters::isMandala = true;
  *ColoringParameters::mandalaFileName = fileName;
  EnterColoring();
  Wait(0.6f);
}

void ColoringJourney::EnterColoring() {
  Scenes().Load(ColoringParameters::ColoringScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == ColoringParameters::ColoringScene; }));
  Frames(3);
}

Texture PaintLayerOnScreen() {
  // A scene may hold boards that are not initialised, so the first ready one counts. The texture
  // is returned by value, and later strokes do not change it.
  for (auto* board : Scenes().Current().GetAllInChildren<painting::CellColoringBoard>()) {
    if (board->IsInitialized()) return *board->GetMainTexture();
  }
  throw std::runtime_error("no board is ready");
}

std::string ColoringJourney::CurrentScene() { return Scenes().CurrentName(); }

TexturePtr ColoringJourney::SavedPicture(std::string_view prefix, std::string_view fileName) const {
  // "Export-" with "a.png" reads _export/Export-a.png in the data folder. The prefix picks the
  // folder and stays in the file name; an unknown one gives null.
  static constexpr std::pair<std::string_view, std::string_view> folders[] = {
      {"Export-", "_export"}, {"Thumbnail-", "_thumbnail"}, {"Saved-", "_saved"}, {"Line-", "_line"}};
  for (const auto& [known, place] : folders) {
    if (known == prefix)
      return ReadPicture(config.dataFolder / place / fmt::format("{}{}", prefix, fileName));
  }
  return nullptr;
}

void ColoringJourney::Shoot(std::string_view name) {
  const char* shots = std::getenv("COLORING_SHOTS");
  // An unset and an empty variable both mean no picture.
  if (!shots || !*shots) return;
  Do(fmt::format("shot {}/{}.png", shots, name));
}

}  // namespace support
