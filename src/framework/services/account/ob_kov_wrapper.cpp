/*
 * Holds the actions behind the account buttons and links. Login, signup and logout go to
 * MembershipManager, and their answers refresh the open popup and raise the event for the current
 * state. Web links open only after the parental gate, and links from event popups can start a
 * login or signup.
 */
#include "framework/services/account/ob_kov_wrapper.h"

#include "device/links.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/settings.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_info_popup.h"
#include "framework/services/events/ob_event_popup_action.h"

namespace framework {

using namespace engine;

namespace {

// However the request ended, the library knows best who is signed in.
constexpr auto refreshViews = [](const auto& /*result*/) {
  // The popup is searched for when the answer comes, because it may have been closed or replaced
  // while the user was busy.
  if (auto* popup = Scenes().FindComponent<ObKOVInfoPopup>()) popup->ChangeStatusLogin();
  ObKOVWrapper::RefreshLoginState();
};

}  // namespace

// Raises one of the two events at every call, also when the state has not changed, so listeners
// must bear repeats.
void ObKOVWrapper::RefreshLoginState() {
  (MembershipManager::IsAuthorized() ? LoginedUserEvent : NotLoginedUserEvent)->Raise();
}

void ObKOVWrapper::CallbackLogin(bool result) {
  // A false result sends no request, and so nothing is refreshed.
  if (result) MembershipManager::Login(refreshViews);
}

void ObKOVWrapper::CallbackSignup(bool result) {
  if (result) MembershipManager::Signup(refreshViews);
}

void ObKOVWrapper::CallbackShowProfile(bool result) {
  if (result) MembershipManager::ShowProfilePage();
}

void ObKOVWrapper::OnLogout() { MembershipManager::ShowLogoutConfirmPopupIfNeed(refreshViews); }

void ObKOVWrapper::OnGetRefreshToken() {
  // Logs only whether it succeeded; the token in the result must stay out of the log.
  MembershipManager::PerformActionWithFreshTokens([](const KOVCallbackResult& result) {
    LogInfo("OnGetRefreshToken !!");
    LogInfo("success = {}", result.Success() ? "True" : "False");
  });
}

void ObKOVWrapper::OnStatus() {
  LogInfo("{} account is signed in", MembershipManager::IsAuthorized() ? "An" : "No");
}

const std::string& ObKOVWrapper::privacyLink() { return Settings().Text("privacyUrl"); }
const std::string& ObKOVWrapper::termsLink() { return Settings().Text("termsUrl"); }
const std::string& ObKOVWrapper::appTermsLink() { return Settings().Text("appTermsUrl"); }
const std::string& ObKOVWrapper::olsLink() { return Settings().Text("olsLink"); }
const std::string& ObKOVWrapper::olsLinkAOS() { return Settings().Text("olsLinkAOS"); }

void ObKOVWrapper::OpenBehindGate(const std::string& url) {
  // The link is captured by value, since the answer comes after this call has returned and the
  // caller's string may be gone.
  MembershipManager::ShowKidsLock([url](const BooleanResultData& gate) {
    if (gate.result) device::OpenLink(url);
  });
}

void ObKOVEventPopupAction::RegistAction() { *ObEventPopupAction::selfURLSchemeAction = KOVAction; }

void ObKOVEventPopupAction::KOVAction(const std::string& bindURL) {
  // Matches anywhere in the link, with login tested first: a link that holds both actions opens
  // only the login, and one with neither does nothing.
  if (bindURL.find("action=loginpopup") != bindURL.npos) return ObKOVWrapper::OnLoginPage();
  if (bindURL.find("action=signuppopup") != bindURL.npos) ObKOVWrapper::OnSignupPage();
}

}  // namespace framework
