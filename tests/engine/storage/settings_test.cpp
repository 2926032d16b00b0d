/*
 * Checks how the overlay in config.settings is laid over the defaults at a relaunch, and that a
 * bad one stops the start with a StartupError.
 */
#include "engine/storage/settings.h"

#include "engine/core/startup_error.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace testing;
using SettingsTest = support::EngineTest;

TEST_F(SettingsTest, TheOverlayChangesOnlyWhatItNames) {
  config.settings = R"({"requestTimeoutSeconds": 0.5})";
  Relaunch();
  EXPECT_EQ(Settings().Number("requestTimeoutSeconds"), 0.5);
  EXPECT_EQ(Settings().Text("caFile"), "");
  // Reading a setting as the wrong type and asking for an unknown name both throw; names are told
  // apart by case.
  EXPECT_THROW((void)Settings().Flag("caFile"), std::logic_error);
  EXPECT_THROW((void)Settings().Text("cafile"), std::logic_error);
}

TEST_F(SettingsTest, ABadOverlayStopsTheStartWithOneLineThatNamesTheFault) {
  const std::pair<const char*, const char*> overlays[] = {
      {R"({"colour": 1})", "\"colour\""},
      {R"({"caFile": 1})", "\"caFile\" must be a text"},
      {R"({"caFile": null})", "\"caFile\" must be a text"},
      {"{\n\"caFile\": \"\n", "line 3"},
      {"[]", "not a JSON object"},
  };
  for (const auto& [overlay, fault] : overlays) {
    config.settings = overlay;
    // The message must stay on one line even when the overlay itself has line breaks, as the one
    // with the unclosed text does.
    EXPECT_THAT([&] { Relaunch(); },
                ThrowsMessage<StartupError>(AllOf(HasSubstr(fault), Not(HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace engine
