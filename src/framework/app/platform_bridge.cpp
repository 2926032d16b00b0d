#include "framework/app/platform_bridge.h"

#include <stdexcept>

#include "device/alerts.h"
#include "device/facts.h"
#include "device/reminders.h"
#include "engine/application.h"
#include "engine/storage/translations.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace framework {

using namespace engine;

void ObAndroidApplication::PermissionCheck(ObPermissionDefine permissionDefine, PermissionCallback result) {
  if (permissionDefine == ObPermissionDefine::Notification) return;
  const std::string_view permission = AndroidPermissionString::Of(permissionDefine);
  const auto request = [permission, result] { device::RequestPermission(permission, result); };
  if (permissionDefine != ObPermissionDefine::Camera || device::IsGranted(permission)) return request();

  device::ShowAlert({.title = "Message",
                     .message = WithLineBreaks(Translate("camer_permission_denied")),
                     .ok = {Translate("alert_button_ok"), request}});
}

bool ObAndroidApplication::IsPermission(ObPermissionDefine permissionDefine) const {
  return device::IsGranted(AndroidPermissionString::Of(permissionDefine));
}

void ObAndroidApplication::AddLocalPush(int /*id*/, const std::string& date, const std::string& msg) {
  const auto fireTime = ParseTime(date, compactTimePattern);
  if (!fireTime) throw std::invalid_argument("\"" + date + "\" is not a date and time");
  device::ScheduleReminder({{"default_channel", Translations().AppName(), msg}, *fireTime});
}

bool ObAndroidApplication::IsTestMode() const {
  const bool isTestMode = IsTestModeNonMessage();
  if (isTestMode) ObNativePopupController::ShowToast("Test mode for Android.", false);
  return isTestMode;
}

bool ObAndroidApplication::IsTestModeNonMessage() const { return device::IsTestMode(); }

bool ObAndroidApplication::CheckAvailableStorageSpace(std::int64_t checkSize) const {
  return 2 * static_cast<std::uint64_t>(checkSize) < device::FreeSpace();
}

bool ObAndroidApplication::IsUseSoftNavi() { return device::NavigationBarHeight() > 0; }

void ObAndroidApplication::SetSoftNaviInfo() {
  if (IsUseSoftNavi()) nSoftNaviHeight = device::NavigationBarHeight();
}

void ObAndroidApplication::Awake() {
  SceneSingleton::Awake();
  dataPath = Application().DataFolder() / "DLC/gals/";
}

void ObAndroidApplication::Start() {
  deepLinkURL = device::LaunchLink();
  SetSoftNaviInfo();
}

void ObAndroidApplication::OnApplicationPause(bool paused) {
  if (!paused) deepLinkURL = device::LaunchLink();
}

}  // namespace framework
