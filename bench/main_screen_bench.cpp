/*
 * Times two costs of the main screen: a scrolling frame in a long category, and opening the
 * gallery over many saved works. MainScreen owns the engine and lets a callback fill the caches,
 * files and preferences before the scene is launched. The benchmarks then reach the scene through
 * global accessors such as Scenes() and the bridge, so a MainScreen has to stay alive for as long
 * as they use what they found there.
 */
#include <benchmark/benchmark.h>

#include "bundled_thumbnails.h"
#include "content/cache/content_cache_storage_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/stored_string_array.h"
#include "engine/engine.h"
#include "engine/graphics/codecs.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "framework/app/coloring_parameters.h"
#include "painting/saver/texture_saver.h"
#include "scenes/registry.h"
#include "screens/main/gallery_tab.h"
#include "screens/main/main_shell.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;
using framework::ColoringParameters;
using framework::PanelType;

// The main screen on a phone, entered with what the set-up put in place.
class MainScreen {
 public:
  explicit MainScreen(const std::function<void()>& setUp)
      : engine_({.dataFolder = folder_.Path(), .screenSize = {1080, 1920}, .simulated = true}) {
    scenes::RegisterAll();
    // Needs the engine, which the initialiser list has already made, and has to finish before the
    // launch so that the scene starts with the data in place.
    setUp();
    engine_.Launch(ColoringParameters::MainScene);
    engine_.Frame();
  }

  void Frame() { engine_.Frame(); }
  void Draw() { engine_.Draw(); }

 private:
  // Declared before the engine, so it is there when the engine is given its path and outlives it
  // on destruction.
  support::TempFolder folder_;
  Engine engine_;
};

// A category of a thousand pages, scrolled a little further in every frame and drawn.
void LibraryScrollFrame(benchmark::State& state) {
  constexpr int count = 1000;
  MainScreen screen([] {
    const auto thumbnails = BundledThumbnails();
    content::ContentCacheStorageManager::Pages pages;
    // Pages share the textures by pointer: with 12 thumbnails, page 12 gets number 0 again. At
    // least two must be bundled, since the filter below takes thumbnails[1].
    for (int i = 0; i < count; ++i) {
      pages.emplace_back(content::ColoringContent{.id = std::to_string(i), .order = i},
                         thumbnails[i % thumbnails.size()]);
    }
    auto& catalogue = content::ContentCacheStorageManager::Instance();
    catalogue.SetCategoryFilterContentCache({.id = "many"}, thumbnails[0], thumbnails[1]);
    catalogue.SetCategoryContentCache("many", std::move(pages));
    *ColoringParameters::panelTypeBefore = PanelType::COLORING;
  });
  auto& view = Scenes().Current().Find("Canvas/panels/libraryPanel/pageGrid")->Require<ScrollView>();
  float offset = 0;
  for (auto _ : state) {
    // Goes back to the top rather than past the end: with a MaxOffset of 100 the offsets run 37,
    // 74, 0.
    offset = offset + 37 > view.MaxOffset() ? 0 : offset + 37;
    view.SetOffset(offset);
    screen.Frame();
    screen.Draw();
  }
}

// The gallery's list built from a hundred saved works.
void OpenGallery100(benchmark::State& state) {
  constexpr int count = 100;
  MainScreen screen([] {
    const auto thumbnails = BundledThumbnails();
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      // Padding to five digits keeps the names equally long, so 7 gives 240101000007.jpg. The same
      // name is the key of the preference that holds the work's page.
      names.push_back(fmt::format("2401010{:05}.jpg", i));
      const Texture picture = *thumbnails[i % thumbnails.size()];
      painting::TextureSaver::SaveTexture(picture, names.back(), painting::TextureSaver::thumbnailPrefix);
      Preferences().SetString(names.back(), fmt::format("page{}", i));
    }
    content::StoredStringArray::Write(ColoringParameters::SavedFileNameParameter, names);
  });
  screens::UIManagerBridge& bridge = *screens::UIManagerBridge::Instance();
  for (auto _ : state) {
    // Leaves the gallery, so that the next call enters it anew in every iteration. This switch is
    // timed as well.
    bridge.ActivePanel(PanelType::HOME);
    bridge.ActivePanel(PanelType::GALLERY);
    screen.Frame();
  }
  if (bridge.IsGalleryEmpty()) state.SkipWithError("The gallery showed nothing");
}

}  // namespace

BENCHMARK(LibraryScrollFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenGallery100)->Unit(benchmark::kMillisecond);
