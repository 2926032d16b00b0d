#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/storage/files.h"
#include "framework/app/coloring_parameters.h"
#include "support/patch_server_fixture.h"

namespace screens {
namespace {

using namespace engine;
using namespace testing;

// The title scene of an app that a loopback server's version file says is too old to go on.
class ForcedUpdateJourney : public support::Journey {
 protected:
  void SetUp() override {
    server.Answer("/q.php", "");
    server.Answer("/list_data.json", R"({"data": {}})");
    const nlohmann::json file = {
        {"app_info", {{"version", "9"}, {"force_update", 1}, {"notice", "Please update"}}},
        {"listdata", {{"url", server.Url("/list_data.json")}}},
        {"event", nlohmann::json::array()},
        {"notice", ""},
        {"version", 1}};
    server.Answer("/version/pomberry_phone", file.dump());
    config.settings = support::PatchServerSettings(server);
    options.firstScene = framework::ColoringParameters::TitleScene;
  }

  support::TestServer server;
};

TEST_F(ForcedUpdateJourney, TheAlertOpensTheBundledPageOnHowToUpdateOutsideTheAppAndQuits) {
  Relaunch();
  Do("until visible alert-ok");
  const std::string page = Application().AssetFolder() / "site/update/index.html";
  // The page outlives the app, so the desktop opens it rather than the app's own window.
  EXPECT_THAT(Do("tap alert-ok"), HasSubstr("link file://" + page));
  EXPECT_TRUE(Application().IsQuitting());
  EXPECT_FALSE(IsVisible("document"));
  EXPECT_THAT(ReadFile(page).value_or(""), AllOf(HasSubstr("How to update"), HasSubstr("git pull")));
}

}  // namespace
}  // namespace screens
