#include <benchmark/benchmark.h>

#include "coloring/screen/coloring_paint_manager.h"
#include "coloring/screen/work_saver.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "painting/saver/texture_saver.h"
#include "scenes/registry.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;
using framework::ColoringParameters;

constexpr auto pageID = "pomberry-balloons";

// The app's scenes on a simulated engine, with one page of the bundled catalogue in its cache.
class ColoringStudio {
 public:
  ColoringStudio() : engine_({.dataFolder = folder_.Path(), .simulated = true}) {
    scenes::RegisterAll();
    Scenes().Register(ColoringParameters::MainScene, [](Object&) {});
    engine_.Launch(ColoringParameters::MainScene);
    const auto page = ReadFile(InstalledAssetFolder() / "site/pages" / fmt::format("{}.svg", pageID));
    content::SaveSystem::Instance().SaveCategoryContentSVG(pageID, page.value());
  }

  // Opens the page and returns its screen, ready to be painted.
  coloring::ColoringPaintManager& Open() {
    content::ColoringCacheDataStoreManager::Instance().coloringContentCache =
        content::ColoringContentCache(pageID);
    Scenes().Load(ColoringParameters::ColoringScene);
    for (;;) {
      engine_.Frame();
      auto* screen = Scenes().FindComponent<coloring::ColoringPaintManager>();
      if (screen && screen->IsBoardReady()) return *screen;
    }
  }

  void Leave() {
    Scenes().Load(ColoringParameters::MainScene);
    engine_.Frame();
    engine_.Frame();
  }

  // A finger that is already drawing, moved across the board once a frame.
  void Scribble(benchmark::State& state, coloring::ColoringPaintManager& screen) {
    const Rect rect = screen.board->Owner().WorldRect();
    Vec2 from{0.3f, 0.2f};
    Vec2 to{0.7f, 0.25f};
    Input().Press(0, rect.At(from));
    for (int i = 0; i < 10; ++i) Jump(rect, from, to);
    for (auto _ : state) Jump(rect, from, to);
    Input().Release(0);
  }

  Engine& TheEngine() { return engine_; }

 private:
  void Jump(const Rect& rect, Vec2& from, Vec2& to) {
    std::swap(from, to);
    Input().Move(0, rect.At(from));
    engine_.Frame();
    engine_.Draw();
  }

  support::TempFolder folder_;
  Engine engine_;
};

// The first opening renders the page and keeps its picture.
void OpenPage(benchmark::State& state) {
  ColoringStudio studio;
  for (auto _ : state) {
    state.PauseTiming();
    studio.Leave();
    std::filesystem::remove(content::SaveSystem::COLORINGSVGTEXTURE_SAVE_FOLDER() / pageID);
    state.ResumeTiming();
    studio.Open();
  }
}

// A later opening reads the kept picture and the saved work.
void ReopenPage(benchmark::State& state) {
  ColoringStudio studio;
  coloring::ColoringPaintManager& first = studio.Open();
  first.board->GetMainTexture()->EditAll()[0] = Rgba{255, 0, 0, 255};
  first.SaveTexture();
  studio.TheEngine().Frame();
  for (auto _ : state) {
    state.PauseTiming();
    studio.Leave();
    state.ResumeTiming();
    studio.Open();
  }
}

// A page painted all over in changing colours, until its files and keys are durable.
void SaveWork(benchmark::State& state) {
  ColoringStudio studio;
  coloring::ColoringPaintManager& screen = studio.Open();
  const TexturePtr layer = screen.board->GetMainTexture();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Grain in every pixel, as a crayon or a spray leaves it: the hardest paint layer to compress.
    std::vector<Rgba> pixels(layer->Pixels().size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const auto grain = static_cast<std::uint8_t>((i * 2654435761U + round) >> 24);
      pixels[i] =
          Rgba{static_cast<std::uint8_t>(200 + grain / 8), grain, static_cast<std::uint8_t>(round * 31), 255};
    }
    std::ranges::copy(pixels, layer->EditAll().begin());
    ++round;
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        coloring::SavePageWork({*layer, screen.coloringBoard->RenderLineArt(), screen.waterMarkTexture_EN},
                               screen.coloringCache, screen.thumbnailResolution));
  }
}

void PaintFrame(benchmark::State& state) {
  ColoringStudio studio;
  studio.Scribble(state, studio.Open());
}

BENCHMARK(OpenPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ReopenPage)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWork)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintFrame)->Unit(benchmark::kMillisecond);

}  // namespace
