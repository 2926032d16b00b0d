#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/app/permissions.h"
#include "framework/app/scene_singleton.h"

namespace framework {

// What differs by platform. Everyone reaches it through ObApplication::Instance().application.
class IObApplication {
 public:
  using PermissionCallback = std::function<void(bool granted)>;

  virtual ~IObApplication() = default;

  // The folder for downloadable content.
  [[nodiscard]] virtual std::string GetDataPath() const = 0;
  // Asks for the permission unless it is granted. For Notification the callback never runs.
  virtual void PermissionCheck(ObPermissionDefine permissionDefine, PermissionCallback result) = 0;
  [[nodiscard]] virtual bool IsPermission(ObPermissionDefine permissionDefine) const = 0;
  // `date` is a local time as "yyyyMMddHHmmss"; anything else throws.
  virtual void AddLocalPush(int id, const std::string& date, const std::string& msg) = 0;
  // The first form also says so in a toast.
  [[nodiscard]] virtual bool IsTestMode() const = 0;
  [[nodiscard]] virtual bool IsTestModeNonMessage() const = 0;
  // None when the app was not opened with a link.
  [[nodiscard]] virtual std::optional<std::string> GetDeeplinkURL() const = 0;
  // Whether more than twice as many bytes are free.
  [[nodiscard]] virtual bool CheckAvailableStorageSpace(std::int64_t checkSize) const = 0;
  virtual bool IsPushEnabled(bool isPushEnabled) = 0;
};

// The bridge to the device layer, and the one that the app uses.
class ObAndroidApplication final : public SceneSingleton<ObAndroidApplication>, public IObApplication {
 public:
  static constexpr auto fullName = "Orbelune.Util.ObAndroidApplication";

  [[nodiscard]] std::string GetDataPath() const override { return dataPath; }
  void PermissionCheck(ObPermissionDefine permissionDefine, PermissionCallback result) override;
  [[nodiscard]] bool IsPermission(ObPermissionDefine permissionDefine) const override;
  void AddLocalPush(int id, const std::string& date, const std::string& msg) override;
  [[nodiscard]] bool IsTestMode() const override;
  [[nodiscard]] bool IsTestModeNonMessage() const override;
  [[nodiscard]] std::optional<std::string> GetDeeplinkURL() const override { return deepLinkURL; }
  [[nodiscard]] bool CheckAvailableStorageSpace(std::int64_t checkSize) const override;
  bool IsPushEnabled(bool /*isPushEnabled*/) override { return true; }

  // Whether the system shows a navigation bar, and its height in pixels.
  [[nodiscard]] static bool IsUseSoftNavi();
  void SetSoftNaviInfo();
  [[nodiscard]] int GetNaviHeight() const { return nSoftNaviHeight; }

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::string dataPath;
  std::optional<std::string> deepLinkURL = "";
  int nSoftNaviHeight = 0;
};

// Answers without a device.
class ObEditorApplication final : public SceneSingleton<ObEditorApplication>, public IObApplication {
 public:
  static constexpr auto fullName = "Orbelune.Util.ObEditorApplication";

  [[nodiscard]] std::string GetDataPath() const override { return ""; }
  void PermissionCheck(ObPermissionDefine, PermissionCallback) override {}
  [[nodiscard]] bool IsPermission(ObPermissionDefine) const override { return true; }
  void AddLocalPush(int, const std::string&, const std::string&) override {}
  [[nodiscard]] bool IsTestMode() const override { return true; }
  [[nodiscard]] bool IsTestModeNonMessage() const override { return true; }
  [[nodiscard]] std::optional<std::string> GetDeeplinkURL() const override { return ""; }
  [[nodiscard]] bool CheckAvailableStorageSpace(std::int64_t) const override { return true; }
  bool IsPushEnabled(bool) override { return true; }
};

// How the bridge and the preferences write a local time: "yyyyMMddHHmmss".
inline constexpr auto compactTimePattern = "%Y%m%d%H%M%S";

}  // namespace framework
