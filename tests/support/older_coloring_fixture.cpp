/*
 * Brings the app straight to the older coloring screens. A launch puts a bare scene in the main
 * screen's place, holding only the two download components, and makes sure that a persistent
 * carrier object exists. Opening a page or a mandala writes the choice into that carrier and then
 * loads the coloring scene, so the order is always launch, carrier, scene. OpenOlderPage()
 * launches by itself when the main scene is not the current one, while OpenOlderMandala() counts
 * on a carrier that is already there.
 */
#include "support/older_coloring_fixture.h"

#include "coloring/older/older_names.h"
#include "content/server/data_download_manager.h"
#include "content/server/network_manager.h"
#include "content/storage/save_system.h"
#include "framework/app/coloring_parameters.h"

namespace support {

using namespace engine;
namespace older = coloring::older;

namespace {

void BuildStandIn(Object& scene) {
  Object& screen = scene.AddChild("mainScreen");
  screen.Add<content::older::NetworkManager>();
  screen.Add<content::DataDownloadManager>();
}

}  // namespace

// Set in the constructor, so that it is in place before the first launch.
OlderColoringJourney::OlderColoringJourney() { options.older = true; }

void OlderColoringJourney::LaunchOlder() {
  Relaunch();
  // In place of the real one, so that these tests see the coloring screens alone.
  Scenes().Register(older::mainScene, BuildStandIn);
  Scenes().Redirect(framework::ColoringParameters::MainScene, older::mainScene);
  Scenes().Load(older::mainScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == older::mainScene; }));
  // Made among the persistent objects, which outlive a scene load, and only when none is found, so
  // that Carrier() has a single object to find by this name.
  if (!Scenes().Find(older::paintingSource)) {
    Scenes().Persistent().Instantiate(older::paintingSource,
                                      [](Object& object) { object.Add<content::ImageDataManager>(); });
  }
  Frames(2);
}

// Needs the painting source object to exist, which LaunchOlder() sees to.
content::ImageDataManager& OlderColoringJourney::Carrier() {
  return Scenes().Find(older::paintingSource)->Require<content::ImageDataManager>();
}

void OlderColoringJourney::OpenOlderPage(const std::string& pageID, const std::string& fileName) {
  if (Scenes().CurrentName() != older::mainScene) LaunchOlder();
  auto* client = Scenes().FindComponent<content::older::NetworkManager>();
  bool fetched = false;
  // Subscribed before the request goes out, so that an answer that comes at once is not missed.
  client->DetailedContentInfoDoneEvent.Subscribe(*client, [&] { fetched = true; });
  client->GetDetailedContentSVGData(pageID, content::SaveSystem::OlderSVGFolder());
  ASSERT_TRUE(RunUntil([&] { return fetched; })) << pageID;
  auto& carrier = Carrier();
  // The reset comes before the assignments, which it could otherwise wipe.
  carrier.ResetTheData();
  carrier.id = pageID;
  carrier.fileName = fileName;
  Scenes().Load(older::pageScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == older::pageScene; }));
  Frames(3);
}

void OlderColoringJourney::OpenOlderMandala(const std::string& fileName, bool reset) {
  auto& carrier = Carrier();
  carrier.ResetTheData();
  carrier.mandala = true;
  carrier.fileName = fileName;
  carrier.mandalaReset = reset;
  Scenes().Load(older::mandalaScene);
  ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == older::mandalaScene; }));
  Frames(3);
}

}  // namespace support
