/*
 * Answers whether the device is online and whether an account is signed in, by combining the
 * patcher's network check with the membership manager's state. IsEnableInternet alone also tells
 * the user, through an alert.
 */
#include "framework/services/account/ob_membership_utils.h"

#include "device/alerts.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/patch/ob_patcher_module.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace framework {

using namespace engine;

bool ObMembershipUtils::CheckNetworkState() { return ObPatcherModule::IsEnableInternet(); }

bool ObMembershipUtils::IsEnableInternet() {
  if (CheckNetworkState()) return true;
  device::ShowAlert({.message = WithLineBreaks(Translate("network_not_connected")),
                     .ok = {Translate("alert_button_ok"), [] { LogInfo("cancel"); }}});
  return false;
}

// The lookup comes last because it may hold up the frame.
bool ObMembershipUtils::IsAuthorized() { return MembershipManager::IsAuthorized() && CheckNetworkState(); }

bool ObMembershipUtils::IsFirstLogin() {
  // The stored flag is tested first, so any value but 0 answers without the sign-in and network
  // checks.
  return Preferences().GetInt("ob_first_login") == 0 && IsAuthorized();
}

}  // namespace framework
