/*
 * Enters the app at the older main screen with the catalogue already cached. Enter() launches on a
 * different first scene, puts empty scenes in place of the two coloring screens, fills the
 * catalogue when online and only then loads the main scene. FillCatalogue() joins a download
 * client to a cache system through events and runs frames until three reports of completion have
 * come in.
 */
#include "support/older_main_fixture.h"

#include <cstdlib>

#include "coloring/older/older_names.h"
#include "content/cache/pmb_coloring_cache_system.h"
#include "content/server/network_manager.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "screens/main_older/older_page_buttons.h"
#include "support/saved_works.h"

namespace support {

using namespace engine;
using framework::ColoringParameters;

void OlderMainJourney::Enter(bool offline) {
  // Starting elsewhere leaves time to set up the scenes, the network state and the catalogue
  // before the main screen is built.
  options.firstScene = ColoringParameters::IntroScene;
  Relaunch();
  for (const char* name : {coloring::older::pageScene, coloring::older::mandalaScene}) {
    Scenes().Register(name, [](Object&) {});
  }
  Web().SetOffline(offline);
  if (!offline) FillCatalogue();
  Scenes().Load(coloring::older::mainScene);
  Do("until scene MainScene\nwait 0.2");
}

void OlderMainJourney::FillCatalogue() {
  Object& cache = Scenes().Persistent().AddChild("PMBCCache");
  auto& system = cache.Add<content::older::PMBColoringCacheSystem>();
  auto& network = cache.Add<content::older::NetworkManager>();
  // One counter serves all three events, so the wait below ends at three reports in total.
  int done = 0;
  for (auto* event : {&system.SetBannerCachedDoneEvent, &system.SetCollectionCachedDoneEvent,
                      &system.SetCategoryCachedDoneEvent}) {
    event->Subscribe(cache, [&done] { ++done; });
  }
  // Connected before SetCachedData(), so that an event raised during that call already has its
  // listener.
  network.CachedInfoEvent.Subscribe(cache,
                                    [&system](const auto& banners, const auto& home, const auto& categories) {
                                      system.CacheBanner(banners);
                                      system.CacheHomeContent(home);
                                      system.SetCategoryFilterCache(categories);
                                    });
  network.SetCachedData();
  ASSERT_TRUE(RunUntil([&] { return done >= 3; }));
  // Pictures may come after a part says it is done.
  Wait(1);
}

// Index 3 looks for a visible object whose path ends in "work-3"; Visible() throws if there is
// none.
std::string OlderMainJourney::WorkName(int index) {
  return Visible(fmt::format("work-{}", index)).Require<screens::older::ImageDataHandler>().fileName;
}

std::string OlderMainJourney::CurrentScene() { return Scenes().CurrentName(); }

void OlderMainJourney::Shoot(std::string_view name) {
  const char* shots = std::getenv("COLORING_SHOTS");
  // An unset variable and an empty one both mean that no picture is taken.
  if (!shots || !*shots) return;
  Do(fmt::format("shot {}/{}.png", shots, name));
}

}  // namespace support
