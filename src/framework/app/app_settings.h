#pragma once

#include <array>
#include <string>

#include "engine/core/run_state.h"

namespace framework {

enum class AndroidPlatform { Google, Amazon };
enum class DeviceType { Phone, Tablet, Unknown };

// What differs between builds of the app. Each field is the setting of the same name.
struct ObProjectAppSettings {
  // Internet, network state, camera, microphone, external storage.
  using PermissionFlags = std::array<bool, 5>;

  [[nodiscard]] PermissionFlags RequiredPermissions() const {
    return {RequireInternet, RequireNetworkState, RequireCamera, RequireRecord, RequireWriteExternal};
  }
  [[nodiscard]] PermissionFlags OptionalPermissions() const {
    return {OptionalInternet, OptionalNetworkState, OptionalCamera, OptionalRecord, OptionalWriteExternal};
  }

  bool RequireInternet = true;
  bool RequireNetworkState = true;
  bool RequireCamera = false;
  bool RequireRecord = false;
  bool RequireWriteExternal = false;
  bool OptionalInternet = false;
  bool OptionalNetworkState = false;
  bool OptionalCamera = false;
  bool OptionalRecord = false;
  bool OptionalWriteExternal = false;
  std::string AppName;
  std::string AppSKU;
  std::string AppURLScheme;
  bool MuteEventLog = false;
  std::string appId_amazon;
  std::string appId_googlemarket;
  std::string appId_appstore;
  std::string storeId_amazon;
  std::string storeId_googlemarket;
  std::string bundleId_appstore;
  std::string storeId_appstore;
  // Where a newer version can be had, which a forced update opens: the desktop has no store.
  std::string updateUrl;
  framework::AndroidPlatform AndroidPlatform = AndroidPlatform::Google;
};

// The app's settings, and what the services derive from them.
class ObSettingAppInfomation {
 public:
  // Throws StartupError for a store that it does not know.
  static const ObProjectAppSettings& Instance();

  // As the servers tell the two kinds apart. The screens go by IsTablet().
  [[nodiscard]] static DeviceType GetdeviceType();
  [[nodiscard]] static const std::string& GetAppId();
  [[nodiscard]] static const std::string& GetstoreId();
  [[nodiscard]] static AndroidPlatform GetCurrentAndroidPlatform() { return Instance().AndroidPlatform; }
  // The address of the version file for this app and kind of device, from the setting "versionBase", or
  // "testVersionBase" on a test device.
  static const std::string& GetPatcherUrl();

 private:
  static inline engine::RunState<std::optional<ObProjectAppSettings>> instance;
  static inline engine::RunState<DeviceType> deviceType{DeviceType::Unknown};
  static inline engine::RunState<std::string> patcherUrl;
};

// How store builds are signed. The running app never reads it.
struct ObProjectSettingConfig {
  // From COLORING_TEAM_ID, COLORING_KEYSTORE_NAME and so on. A variable that is not set gives an empty value.
  [[nodiscard]] static ObProjectSettingConfig FromEnvironment();

  std::string teamId;
  std::string keystoreName;
  std::string keystorePassword;
  std::string keyAliasName;
  std::string keyAliasPassword;
};

}  // namespace framework
