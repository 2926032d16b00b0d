/*
 * Names the keys that the popup code hands to Translate, so that the captions come from the
 * translations and not from the code.
 */
#pragma once

namespace framework {

// The translation keys of the account popup and the terms popup.
struct ObKOVPopupTextKey {
  static constexpr auto settingPopupKey = "setting_popup";
  // A constant's name can differ from its key: loginKey looks up "sign_in". Search the
  // translations for the value, and change both together.
  static constexpr auto loginKey = "sign_in";
  static constexpr auto signupKey = "create_account";
  static constexpr auto logoutKey = "sign_out";
  // Shares the label "label_login" with descLoginKey: this one is shown while the user is signed
  // in, the other while signed out.
  static constexpr auto myaccountKey = "my_account";
  static constexpr auto accountDetailsKey = "account_details";
  static constexpr auto descLoginKey = "desc_sign_in";
  static constexpr auto descContentLangKey = "desc_content_language";
  static constexpr auto policyKey = "policy";
  static constexpr auto termsKey = "terms_service";
  static constexpr auto oslKey = "open_source_license";
  static constexpr auto loginFreeVedioKey = "sign_in_free_video";
  static constexpr auto loginFreeVedioCheckKey = "sign_in_free_video_check";
  static constexpr auto freeVideoCheckKey = "free_video_check";
  static constexpr auto temrsPolicyKey = "terms_and_policy";
  static constexpr auto termsPolicyAppKey = "terms_and_policy_app";
  static constexpr auto agreeTermsAppKey = "agree_terms_app";
  static constexpr auto agreeTermsKey = "agree_terms";
  static constexpr auto agreePolicy = "agree_policy";
  static constexpr auto readMoreKey = "read_more";
  static constexpr auto checkKey = "check";
};

}  // namespace framework
