/*
 * Fills the account popup and keeps it in step with the signed-in state. SettingPopupInfo finds
 * the groups, binds their buttons and sets their captions; after that ChangeStatusLogin decides
 * what is visible, and runs again when the app resumes or an account request is answered. The
 * clicks lead to ObKOVWrapper.
 */
#include "framework/services/account/ob_kov_info_popup.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/translations.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_popup_text_key.h"
#include "framework/services/account/ob_kov_wrapper.h"

namespace framework {

using namespace engine;
using Keys = ObKOVPopupTextKey;

namespace {

// For parts that the layout must have: a missing one throws with the parent's path and the name
// sought, so a renamed object shows up at once.
Object& Part(const Object& parent, std::string_view path) {
  Object* part = parent.Find(path);
  if (!part) throw std::logic_error(fmt::format("{} has no {}", parent.Path(), path));
  return *part;
}

void Caption(const Object& label, std::string_view key) { label.Require<Text>().text = Translate(key); }

}  // namespace

// The groups have to be found first, because SettingGroup dereferences all four. ChangeStatusLogin
// comes last and shows only what suits the user's state.
void ObKOVInfoPopup::SettingPopupInfo() {
  groupLogin = Part(Owner(), "group_login");
  groupLogout = Part(Owner(), "group_logout");
  groupLabel = Part(Owner(), "group_label");
  groupWeblink = Part(Owner(), "group_weblink");
  SettingGroup();
  ChangeStatusLogin();
}

void ObKOVInfoPopup::SettingGroup() {
  SettingLabelText();
  SettingGroupLogin();
  SettingGroupLogout();
  SettingGroupWeblink();
}

void ObKOVInfoPopup::SettingLabelText() {
  // The title is looked up in the scenes, outside this popup's own parts, and may be absent; the
  // two labels below may not.
  if (const Object* title = Scenes().Find("popup_title")) Caption(*title, Keys::settingPopupKey);
  Caption(Part(*groupLabel, "label_login"),
          ObMembershipUtils::IsAuthorized() ? Keys::myaccountKey : Keys::descLoginKey);
  Caption(Part(*groupLabel, "label_language"), Keys::descContentLangKey);
}

void ObKOVInfoPopup::SettingGroupLogin() {
  Bind(*groupLogin, "btn_myinfo", "txt_id", MembershipManager::UserEmail(), ObKOVWrapper::OnShowProfilePage);
}

void ObKOVInfoPopup::SettingGroupLogout() {
  Bind(*groupLogout, "btn_login", "txt_login", Translate(Keys::loginKey), ObKOVWrapper::OnLoginPage);
  Bind(*groupLogout, "btn_signup", "txt_signup", Translate(Keys::signupKey), ObKOVWrapper::OnSignupPage);
}

void ObKOVInfoPopup::SettingGroupWeblink() {
  Bind(*groupWeblink, "btn_policy", "txt_policy", Translate(Keys::policyKey),
       ObKOVWrapper::OpenPrivacyPolicy);
  Bind(*groupWeblink, "btn_license", "txt_license", Translate(Keys::oslKey), ObKOVWrapper::OpenOLS);
  Bind(*groupWeblink, "btn_terms", "txt_terms", Translate(Keys::termsKey), ObKOVWrapper::OpenTerms);
  Bind(*groupWeblink, "btn_logout", "txt_logout", Translate(Keys::logoutKey), ObKOVWrapper::OnLogout);
}

void ObKOVInfoPopup::ChangeStatusLogin() {
  // The app can resume before SettingPopupInfo has run, and the groups are still empty then.
  if (!groupLogin) return;  // Not set up yet.
  const bool isSignedIn = ObMembershipUtils::IsAuthorized();
  LogInfo("isAuthorized : {}", isSignedIn ? "True" : "False");
  groupLogin->SetActive(isSignedIn);
  groupLogout->SetActive(!isSignedIn);
  // These two take turns in the web link group: signed in shows the logout button and hides the
  // terms, signed out does the reverse.
  Part(*groupWeblink, "btn_logout").SetActive(isSignedIn);
  Part(*groupWeblink, "btn_terms").SetActive(!isSignedIn);
  // Reads the address again, since the user may have signed in after the popup was set up.
  if (isSignedIn) SettingGroupLogin();
  SettingLabelText();
}

void ObKOVInfoPopup::ChangeDropdownArrowStatus(bool state) {
  // A scale of -1 mirrors the arrow vertically.
  Part(Owner(), "language_dropdown/Arrow").transform.scale.y = state ? -1 : 1;
}

void ObKOVInfoPopup::OnApplicationPause(bool paused) {
  if (!paused) ChangeStatusLogin();
}

void ObKOVInfoPopup::Bind(const Object& group, const std::string& button, std::string_view label,
                          std::string caption, void (*action)()) {
  const Object& object = Part(group, button);
  // Keyed by the button's name, so binding again replaces the old subscription. Setting up while
  // signed in binds "btn_myinfo" twice, by SettingGroup and by ChangeStatusLogin, yet one click
  // still runs the action once.
  clicks_[button] = object.Require<Button>().onClick.Subscribe(action);
  Part(object, label).Require<Text>().text = std::move(caption);
}

void DropdownTriggerActive::Awake() { infoPopup = Scenes().FindComponent<ObKOVInfoPopup>(); }

void DropdownTriggerActive::TurnArrow(bool isOpen) const {
  // The list may outlive the popup or open without one, so the handle is tested at each turn.
  if (infoPopup) infoPopup->ChangeDropdownArrowStatus(isOpen);
}

}  // namespace framework
