#pragma once

namespace framework {

struct ObMembershipUtils {
  [[nodiscard]] static bool CheckNetworkState();
  // The same, with an alert when there is no network.
  [[nodiscard]] static bool IsEnableInternet();
  // Offline, nobody counts as signed in.
  [[nodiscard]] static bool IsAuthorized();
  [[nodiscard]] static bool IsFirstLogin();
  static void ActionFirstLogin() {}
};

}  // namespace framework
