#pragma once

#include <memory>
#include <string_view>

#include "device/permissions.h"
#include "engine/scene/component.h"

namespace framework {

enum class ObPermissionDefine {
  Camera = 1,
  Mic = 2,
  StorageWrite = 4,
  StorageRead = 8,
  Notification = 16,
  DeviceConnect = 32,
  Network = 64,
};

struct AndroidPermissionString {
  static constexpr auto Camera = device::permissions::camera;
  static constexpr auto StorageWrite = device::permissions::storageWrite;
  static constexpr auto StorageRead = device::permissions::storageRead;
  static constexpr auto Mic = device::permissions::microphone;

  // Empty for what needs no permission at run time.
  [[nodiscard]] static std::string_view Of(ObPermissionDefine permission);
};

enum class PermissionType { Camera, Mic, Storage, ATT };
enum class PermissionState { Denied, Granted, ShouldAsk };

class ObPermission {
 public:
  virtual ~ObPermission() = default;

  virtual engine::Routine corRequestPermission(PermissionType _type) = 0;
  [[nodiscard]] virtual PermissionState CheckPermission(PermissionType _type) = 0;
};

// Remembers how each request ended, which tells a refusal from a permission that was never asked for.
class ObAndroidPermission final : public ObPermission {
 public:
  engine::Routine corRequestPermission(PermissionType _type) override;
  [[nodiscard]] PermissionState CheckPermission(PermissionType _type) override;

 private:
  // ATT has no permission of its own here, and keeps the one chosen last.
  std::string_view Choose(PermissionType type);

  std::string_view p;
};

// Runs permission requests on a persistent object, so that they outlast the scene that makes them.
class ObPermissionOperator : public engine::Component {
 public:
  static ObPermissionOperator& Instance();

  [[nodiscard]] PermissionState CheckPermission(PermissionType _type) {
    return obPermission->CheckPermission(_type);
  }
  engine::Routine corPermissionRequest(PermissionType _type);

 private:
  static inline engine::Handle<engine::Object> permissionObj;
  static inline engine::Handle<ObPermissionOperator> instance;

  std::unique_ptr<ObPermission> obPermission = std::make_unique<ObAndroidPermission>();
};

// Asks without waiting for the answer.
struct ObPermissionAnnounceManager {
  static void RequestPermissionAndroid(ObPermissionDefine permission) {
    device::RequestPermission(AndroidPermissionString::Of(permission));
  }
  static void RequestPermissionIOS(ObPermissionDefine /*permission*/) {}
};

}  // namespace framework
