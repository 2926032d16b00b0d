/*
 * Checks what the app derives from the screen size, the settings text and the environment. The
 * first two are put into the config and take effect with a relaunch, while the signing values are
 * read when FromEnvironment is called.
 */
#include "framework/app/app_settings.h"

#include "support/engine_fixture.h"

namespace framework {
namespace {

using AppSettings = support::EngineTest;

TEST_F(AppSettings, TheServersCallAScreenATabletBySizeAndShape) {
  // 1000 x 1600 has the same shape as 1200 x 1920 but is too small for a tablet, and 1200 x 1940
  // is large enough but too long. 1920 x 1200 shows that turning the screen changes nothing.
  const std::tuple<int, int, DeviceType> screens[] = {
      {1000, 1600, DeviceType::Phone},  {1080, 1920, DeviceType::Phone},  {1200, 1920, DeviceType::Tablet},
      {1920, 1200, DeviceType::Tablet}, {1200, 1900, DeviceType::Tablet}, {1200, 1940, DeviceType::Phone},
  };
  for (const auto& [width, height, kind] : screens) {
    config.screenSize = {width, height};
    Relaunch();
    EXPECT_EQ(ObSettingAppInfomation::GetdeviceType(), kind) << width << "x" << height;
  }
}

TEST_F(AppSettings, TheVersionFileAddressFollowsTheStoreTheKindAndTestMode) {
  config.screenSize = {1536, 2048};
  config.settings = R"({"AndroidPlatform": "Amazon", "appId_amazon": "kindle", "storeId_amazon": "com.k",
                        "versionBase": "https://files.test/app/version", "testVersionBase": "https://t.test/version"})";
  Relaunch();
  EXPECT_EQ(ObSettingAppInfomation::GetAppId(), "kindle");
  EXPECT_EQ(ObSettingAppInfomation::GetstoreId(), "com.k");
  EXPECT_EQ(ObSettingAppInfomation::GetPatcherUrl(), "https://files.test/app/version/kindle_tablet");

  config.screenSize = {1080, 1920};
  config.settings = R"({"testMode": true, "testVersionBase": "https://t.test/version"})";
  Relaunch();
  // These settings name neither a store nor an app id, so the default id is used.
  EXPECT_EQ(ObSettingAppInfomation::GetPatcherUrl(), "https://t.test/version/pomberry_phone");
}

TEST(SigningSettings, ComeFromTheEnvironmentOnly) {
  setenv("COLORING_KEYSTORE_PASSWORD", "from-the-environment", 1);
  unsetenv("COLORING_TEAM_ID");
  const auto config = ObProjectSettingConfig::FromEnvironment();
  EXPECT_EQ(config.keystorePassword, "from-the-environment");
  EXPECT_EQ(config.teamId, "");
  // The environment belongs to the whole process, so the value would otherwise reach later tests.
  unsetenv("COLORING_KEYSTORE_PASSWORD");
}

}  // namespace
}  // namespace framework
