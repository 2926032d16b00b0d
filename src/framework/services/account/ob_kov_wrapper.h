#pragma once

#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/event.h"
#include "framework/services/account/ob_membership_utils.h"

namespace framework {

// The account operations, ready to be bound to buttons.
class ObKOVWrapper {
 public:
  // Each refresh raises exactly one of the two.
  static inline engine::RunState<engine::Event<>> LoginedUserEvent;
  static inline engine::RunState<engine::Event<>> NotLoginedUserEvent;

  static void RefreshLoginState();

  // Without a network these four only show an alert.
  [[nodiscard]] static bool IsAvailable() { return ObMembershipUtils::IsEnableInternet(); }
  static void OnLoginPage() { CallbackLogin(IsAvailable()); }
  static void OnSignupPage() { CallbackSignup(IsAvailable()); }
  static void OnShowProfilePage() { CallbackShowProfile(IsAvailable()); }

  // Each opens its screen if `result` is true. Signing in, up and out end with a refresh.
  static void CallbackLogin(bool result);
  static void CallbackSignup(bool result);
  static void CallbackShowProfile(bool result);
  static void OnLogout();

  static void OnGetRefreshToken();
  // Logs whether an account is signed in.
  static void OnStatus();

  // Each opens its page behind the parental gate.
  static void OpenPrivacyPolicy() { OpenBehindGate(privacyLink()); }
  static void OpenTerms() { OpenBehindGate(termsLink()); }
  static void OpenTermsApp() { OpenBehindGate(appTermsLink()); }
  static void OpenOLS() { OpenBehindGate(olsLinkAOS()); }

  // The pages' addresses. The open-source notice has one for Apple's builds and one for Android's.
  [[nodiscard]] static const std::string& privacyLink();
  [[nodiscard]] static const std::string& termsLink();
  [[nodiscard]] static const std::string& appTermsLink();
  [[nodiscard]] static const std::string& olsLink();
  [[nodiscard]] static const std::string& olsLinkAOS();

 private:
  static void OpenBehindGate(const std::string& url);
};

// Lets the link of a server's event popup open the sign-in or the sign-up screen.
struct ObKOVEventPopupAction {
  // Makes KOVAction the event popups' way with links of the app's own scheme.
  static void RegistAction();
  static void KOVAction(const std::string& bindURL);
};

}  // namespace framework
