/*
 * Reads the app's settings on first use and derives from them the ids, the kind of device and the
 * address of the version file. The id getters go through Instance() and choose by store. The
 * settings and the device kind are kept once found, while the address is put together anew on each
 * call.
 */
#include "framework/app/app_settings.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/screen.h"
#include "engine/storage/settings.h"
#include "framework/app/ob_application.h"

namespace framework {

using namespace engine;

namespace {

// The match is exact, so "google" or an empty value throws as well.
AndroidPlatform StoreNamed(std::string_view name) {
  if (name == "Google") return AndroidPlatform::Google;
  if (name == "Amazon") return AndroidPlatform::Amazon;
  throw StartupError(fmt::format(R"(The setting "AndroidPlatform" is "Google" or "Amazon", not "{}")", name));
}

// Designated initialisers must follow the order in which the struct declares its fields. A field
// left out here would silently keep its default from the struct.
ObProjectAppSettings ReadAppSettings(const SettingTable& settings) {
  return {.RequireInternet = settings.Flag("RequireInternet"),
          .RequireNetworkState = settings.Flag("RequireNetworkState"),
          .RequireCamera = settings.Flag("RequireCamera"),
          .RequireRecord = settings.Flag("RequireRecord"),
          .RequireWriteExternal = settings.Flag("RequireWriteExternal"),
          .OptionalInternet = settings.Flag("OptionalInternet"),
          .OptionalNetworkState = settings.Flag("OptionalNetworkState"),
          .OptionalCamera = settings.Flag("OptionalCamera"),
          .OptionalRecord = settings.Flag("OptionalRecord"),
          .OptionalWriteExternal = settings.Flag("OptionalWriteExternal"),
          .AppName = settings.Text("AppName"),
          .AppSKU = settings.Text("AppSKU"),
          .AppURLScheme = settings.Text("AppURLScheme"),
          .MuteEventLog = settings.Flag("MuteEventLog"),
          .appId_amazon = settings.Text("appId_amazon"),
          .appId_googlemarket = settings.Text("appId_googlemarket"),
          .appId_appstore = settings.Text("appId_appstore"),
          .storeId_amazon = settings.Text("storeId_amazon"),
          .storeId_googlemarket = settings.Text("storeId_googlemarket"),
          .bundleId_appstore = settings.Text("bundleId_appstore"),
          .storeId_appstore = settings.Text("storeId_appstore"),
          .updateUrl = settings.Text("updateUrl"),
          .AndroidPlatform = StoreNamed(settings.Text("AndroidPlatform"))};
}

// A tablet must be wider than 1000 and its long side less than about 1.616 times the short one.
// 1536 by 2048 has ratio 1.33 and is a tablet; 1080 by 1920 has 1.78 and is a phone; 800 by 1280
// has 1.6 but is too narrow, so it is a phone.
DeviceType KindOfScreen(Vec2 size) {
  constexpr float widestPhone = 1000;
  constexpr float squarestPhone = 1.6161617f;
  const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
  return size.x > widestPhone && ratio < squarestPhone ? DeviceType::Tablet : DeviceType::Phone;
}

bool IsForAmazon() { return ObSettingAppInfomation::GetCurrentAndroidPlatform() == AndroidPlatform::Amazon; }

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return value ? value : "";
}

}  // namespace

const ObProjectAppSettings& ObSettingAppInfomation::Instance() {
  // If reading throws, nothing is stored, and the next call tries again.
  if (!*instance) *instance = ReadAppSettings(Settings());
  return **instance;
}

DeviceType ObSettingAppInfomation::GetdeviceType() {
  // Unknown marks a kind not yet worked out. KindOfScreen never returns it, so a later change of
  // screen size does not alter a stored answer.
  if (*deviceType == DeviceType::Unknown) *deviceType = KindOfScreen(Screen().Size());
  return *deviceType;
}

const std::string& ObSettingAppInfomation::GetAppId() {
  // Any store but Amazon takes the Google id. The reference points into the stored settings.
  return IsForAmazon() ? Instance().appId_amazon : Instance().appId_googlemarket;
}

const std::string& ObSettingAppInfomation::GetstoreId() {
  return IsForAmazon() ? Instance().storeId_amazon : Instance().storeId_googlemarket;
}

const std::string& ObSettingAppInfomation::GetPatcherUrl() {
  const bool isTablet = GetdeviceType() == DeviceType::Tablet;
  // Stays true when the application cannot be asked, so the test address is then used.
  bool isTestMode = true;
  try {
    isTestMode = ObApplication::Instance().application->IsTestMode();
  } catch (const std::exception& error) {
    LogInfo("ObApplication exception : {}", error.what());
  }
  // For base "b" and app id "a", a phone gets "b/a_phone". The result is a reference to the shared
  // string, which the next call overwrites.
  const std::string& base = Settings().Text(isTestMode ? "testVersionBase" : "versionBase");
  *patcherUrl = fmt::format("{}/{}_{}", base, GetAppId(), isTablet ? "tablet" : "phone");
  return *patcherUrl;
}

// Reads the environment afresh on each call and keeps no copy here.
ObProjectSettingConfig ObProjectSettingConfig::FromEnvironment() {
  return {.teamId = Variable("COLORING_TEAM_ID"),
          .keystoreName = Variable("COLORING_KEYSTORE_NAME"),
          .keystorePassword = Variable("COLORING_KEYSTORE_PASSWORD"),
          .keyAliasName = Variable("COLORING_KEY_ALIAS_NAME"),
          .keyAliasPassword = Variable("COLORING_KEY_ALIAS_PASSWORD")};
}

}  // namespace framework
