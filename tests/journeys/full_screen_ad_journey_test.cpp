#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "support/engine_fixture.h"
#include "support/patch_server_fixture.h"
#include "support/test_server.h"

namespace {

using namespace engine;
using framework::ColoringParameters;
using Json = nlohmann::json;

// The whole app from its first launch, in either generation, on its way back to the main screen, with a
// loopback server's version file.
class FullScreenAds : public support::Journey {
 protected:
  struct Answered {
    int ads = 0;
    int alerts = 0;
  };

  void SetUp() override {
    server.Answer("/q.php", "");
    server.Answer(listPath, R"({"data": {}})");
    config.settings = support::PatchServerSettings(server);
  }

  void Publish(const Json& appInfo) {
    const Json file = {{"app_info", appInfo},
                       {"listdata", {{"url", server.Url(listPath)}}},
                       {"event", Json::array()},
                       {"notice", ""},
                       {"version", 1}};
    server.Answer("/version/pomberry_phone", file.dump());
  }

  // Through the terms to the main screen, whose first entry in a run shows no full-screen ad.
  Answered StartAt(std::string_view mainScene, int alerts) {
    options.firstScene = ColoringParameters::IntroScene;
    Relaunch();
    AgreeToTheTerms();
    Do(fmt::format("until scene {}", mainScene));
    const Answered answered = AnswerWhatComesUp(alerts);
    // As if the child had come back before, so that the main screen's entry asks for an ad as well.
    Preferences().SetInt(ColoringParameters::IsFirstEndInterstitialADs, 1);
    return answered;
  }

  // Lets the patch step that the main screen's entry runs have the server's answers, touching nothing.
  void LetTheEntryFetchTheVersionFile() {
    int lists = 0;
    EXPECT_TRUE(RunUntil([&] {
      lists += static_cast<int>(std::ranges::count(server.TakePaths(), std::string(listPath)));
      return lists > 0;
    }));
    Frames(5);
  }

  // Closes each ad and alert that comes up, as a child would: until that many alerts have come, which
  // hang on the server's answers, and then over a few more seconds, enough for another ad to load. An
  // alert over an ad would take the tap meant for the ad's close button, which then comes again.
  Answered AnswerWhatComesUp(int alerts) {
    Answered answered;
    const auto answer = [&] {
      Wait(0.25f);
      if (IsVisible("ad-close")) {
        EXPECT_FALSE(IsVisible("alert-cancel")) << "an alert over the ad";
        ++answered.ads;
        Do("tap ad-close");
      } else if (IsVisible("alert-cancel")) {
        ++answered.alerts;
        Do("tap alert-cancel");
      }
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (answered.alerts < alerts && std::chrono::steady_clock::now() < deadline) answer();
    for (int step = 0; step < 40; ++step) answer();
    return answered;
  }

  static constexpr auto listPath = "/list_data.json";
  support::TestServer server;
};

// Leaving shows one ad and the main screen's entry that follows shows none; back from the check screen the
// entry shows the one. Whatever alert the version file brings on the way, it waits for the ad to close, and
// comes at each start and at each entry that fetches the version file again.
TEST_F(FullScreenAds, AReturnFromAColoringScreenBringsOneAtMost) {
  struct Road {
    bool older;
    std::string_view mainScene;
    std::string_view there;
    std::string_view back;
    bool entryShowsTheAd;
  };
  struct VersionFile {
    Json appInfo;
    bool notifies;
  };
  const std::string_view newerPage = "tap page-pomberry-balloons\nuntil scene ColoringTestScene\nwait 1";
  const std::string_view saveAndGoToTheGallery =
      "tap tool-bucket\ndot 0.5 0.5\nwait 0.5\ntap saveButton\n"
      "until scene coloringCheckScene\ntap goGalleryBtn";
  for (const Road& road :
       {Road{false, "TestMainScene", newerPage, "tap homeButton", false},
        Road{false, "TestMainScene", newerPage, saveAndGoToTheGallery, true},
        Road{true, "MainScene", "tap interactiveToggleBtn\ntap mandalaBtn\nuntil scene MandalaScene\nwait 1",
             "tap homeButton", false}}) {
    for (const VersionFile& file :
         {VersionFile{{{"version", "1"}, {"force_update", 0}}, false},
          VersionFile{{{"version", "99.0"}, {"force_update", 0}, {"notice", "New"}}, true}}) {
      SCOPED_TRACE(fmt::format("{} {} {}", road.mainScene, road.back, file.appInfo.dump()));
      Publish(file.appInfo);
      options.older = road.older;
      config.dataFolder = folder / fmt::format("{}-{}-{}", road.mainScene, road.back.size(), file.notifies);
      // The older main screen does not fetch the version file again.
      const int alertsOnEntry = file.notifies && !road.older ? 1 : 0;
      const Answered start = StartAt(road.mainScene, (file.notifies ? 1 : 0) + alertsOnEntry);
      EXPECT_EQ(start.ads, 0);
      EXPECT_EQ(start.alerts, (file.notifies ? 1 : 0) + alertsOnEntry);

      Do(road.there);
      std::ignore = server.TakePaths();
      Do(road.back);
      if (road.entryShowsTheAd) LetTheEntryFetchTheVersionFile();
      const Answered back = AnswerWhatComesUp(alertsOnEntry);
      EXPECT_EQ(Do("scene"), fmt::format("{}\n", road.mainScene));
      EXPECT_EQ(back.ads, 1);
      EXPECT_EQ(back.alerts, alertsOnEntry);
    }
  }
}

}  // namespace
