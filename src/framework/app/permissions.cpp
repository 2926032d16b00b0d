#include "framework/app/permissions.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"

namespace framework {

using namespace engine;

namespace {

constexpr int neverAsked = 2;

std::string_view KeyOf(PermissionType type) {
  constexpr std::array names{"Camera", "Mic", "Storage", "ATT"};
  return names.at(static_cast<std::size_t>(type));
}

}  // namespace

std::string_view AndroidPermissionString::Of(ObPermissionDefine permission) {
  switch (permission) {
    case ObPermissionDefine::Camera:
      return Camera;
    case ObPermissionDefine::Mic:
      return Mic;
    case ObPermissionDefine::StorageWrite:
      return StorageWrite;
    case ObPermissionDefine::StorageRead:
      return StorageRead;
    default:
      return {};
  }
}

Routine ObAndroidPermission::corRequestPermission(PermissionType _type) {
  const std::string_view permission = Choose(_type);
  if (!device::IsGranted(permission)) {
    // Shared, since the alert stays up when this routine is stopped.
    const auto isAnswered = std::make_shared<bool>(false);
    device::RequestPermission(permission, [isAnswered](bool) { *isAnswered = true; });
    co_await Seconds(0.2f);
    co_await Until([&isAnswered] { return *isAnswered; });
  }
  Preferences().SetInt(KeyOf(_type), device::IsGranted(permission));
}

PermissionState ObAndroidPermission::CheckPermission(PermissionType _type) {
  if (device::IsGranted(Choose(_type))) return PermissionState::Granted;
  const bool wasAsked = Preferences().GetInt(KeyOf(_type), neverAsked) != neverAsked;
  return wasAsked ? PermissionState::Denied : PermissionState::ShouldAsk;
}

std::string_view ObAndroidPermission::Choose(PermissionType type) {
  if (type == PermissionType::Camera) p = AndroidPermissionString::Camera;
  if (type == PermissionType::Mic) p = AndroidPermissionString::Mic;
  if (type == PermissionType::Storage) p = AndroidPermissionString::StorageWrite;
  return p;
}

ObPermissionOperator& ObPermissionOperator::Instance() {
  if (!permissionObj) {
    permissionObj = Scenes().Persistent().AddChild("PermissionObj");
    instance = permissionObj->Add<ObPermissionOperator>();
  }
  return *instance;
}

Routine ObPermissionOperator::corPermissionRequest(PermissionType _type) {
  const RoutineHandle request = StartRoutine(obPermission->corRequestPermission(_type));
  co_await Finished(request);
}

}  // namespace framework
