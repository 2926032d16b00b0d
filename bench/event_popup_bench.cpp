#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/web/web.h"
#include "framework/services/app_folder.h"
#include "framework/services/events/ob_event_popup_module.h"
#include "framework/services/patch/ob_patch_data_container.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;
using framework::Json;

// An event whose dates have long passed, as a server that never prunes its file keeps them.
Json ExpiredEvent(int index) {
  return {{"event_id", fmt::format("spring-{}", index)},
          {"start_date", "20200101000000"},
          {"end_date", "20200201000000"},
          {"url", fmt::format("https://pomberry.example/events/{}", index)},
          {"language", {"en", "ko"}},
          {"expose", {{"type", "times"}, {"value", 3}}},
          {"dialog",
           {{"type", "alert"},
            {"title", "Spring pages"},
            {"message", "Twenty new pages of flowers and birds are waiting for you."},
            {"ok_btn", "Show me"},
            {"close_btn", "Later"}}}};
}

// The scan that the main screen runs at each entry, over a version file of 110,000 expired events and the
// history that earlier showings left.
void ScanOfExpiredEvents(benchmark::State& state) {
  constexpr int count = 110'000;
  support::TempFolder folder;
  Engine engine({.dataFolder = folder.Path(), .screenSize = {1080, 1920}, .simulated = true});
  Web().SetOffline(true);
  std::vector<Json> events;
  events.reserve(count);
  for (int i = 0; i < count; ++i) events.push_back(ExpiredEvent(i));
  Json history = Json::array();
  for (int i = 0; i < 20; ++i) {
    history.push_back(
        {{"event_id", fmt::format("spring-{}", i)}, {"next_time", "20200102000000"}, {"expose_value", 2}});
  }
  WriteFile(framework::AppFolder() / framework::ObEventPopupHistoryFileManager::historyFileName,
            Json{{"event_history", history}}.dump(2));
  *framework::ObPatchDataContainer::joEventListData =
      std::make_shared<const std::vector<Json>>(std::move(events));
  for (auto _ : state) std::make_shared<framework::ObEventPopupModule>()->ShowPopup();
}

}  // namespace

BENCHMARK(ScanOfExpiredEvents)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
