#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bundled_thumbnails.h"
#include "content/records/record_json.h"
#include "content/server/data_download_manager.h"
#include "engine/engine.h"
#include "engine/graphics/codecs.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

using namespace content;
using namespace engine;

double ResidentMegabytes() {
  malloc_trim(0);
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The bundled thumbnails over and over, each changed in one pixel so that none can stand in for another.
void PublishPages(support::TestServer& server, int count) {
  const auto thumbnails = BundledThumbnails();
  CategoryContent answer{.hash = "1"};
  for (int i = 0; i < count; ++i) {
    Texture picture = *thumbnails[i % thumbnails.size()];
    picture.EditAll()[i] = clearPixel;
    const std::string id = std::to_string(i);
    server.Answer("/" + id, EncodePng(picture));
    answer.contents.push_back({id, server.Url("/" + id), i});
  }
  server.Answer("/api/v1/category/many", ToString(answer));
}

// What downloading a thousand pages adds to the memory in use.
void Catalogue1000(benchmark::State& state) {
  constexpr int count = 1000;
  // The memory is the whole process's, so the server that shares it keeps few threads, each with its heap.
  support::TestServer server(4);
  PublishPages(server, count);
  const support::TempFolder folder;
  Engine engine({.dataFolder = folder.Path(),
                 .settings = fmt::format(R"({{"contentHost": "{}", "caFile": "{}"}})", server.Host(),
                                         server.CertificateFile()),
                 .simulated = true});
  auto& downloader = Scenes().Current().AddChild("downloader").Add<DataDownloadManager>();

  const double before = ResidentMegabytes();
  for ([[maybe_unused]] auto iteration : state) {
    bool isOver = false;
    const auto end = [&isOver] { isOver = true; };
    downloader.SetCategoryContentByID("many", end, end);
    while (!isOver) engine.Frame();
  }
  const auto* pages = ContentCacheStorageManager::Instance().GetCategoryContentCache("many");
  if (!pages || pages->size() != count) return state.SkipWithError("Not every page arrived");
  state.counters["megabytes"] = ResidentMegabytes() - before;
}
BENCHMARK(Catalogue1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// What it costs a frame when a thumbnail scrolls into view.
void UnpackThumbnail(benchmark::State& state) {
  const auto thumbnails = BundledThumbnails();
  for (const TexturePtr& thumbnail : thumbnails) thumbnail->Compress();
  std::size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const Texture shown = *thumbnails[next++ % thumbnails.size()];
    benchmark::DoNotOptimize(shown.Pixels().data());
  }
}
BENCHMARK(UnpackThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
