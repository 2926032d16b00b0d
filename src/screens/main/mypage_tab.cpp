/*
 * Switches the my page between its sign-in view and its account view, and opens the mandala scene
 * from a separate panel. The buttons hand the request to MembershipManager; after login or logout
 * a callback asks ObKOVWrapper to refresh the login state. The views change in the handlers of the
 * two ObKOVWrapper events, which also record the state in the static MembershipUserData::userType,
 * and SyncMyPageView redraws from that record. The event subscriptions last from OnEnable to
 * OnDisable, while the buttons are hooked up in Start.
 */
#include "screens/main/mypage_tab.h"

#include "device/analytics.h"
#include "engine/scene/scene_manager.h"
#include "framework/app/coloring_parameters.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ad_manager.h"
#include "framework/sound/coloring_sound_manager.h"
#include "screens/main/main_shell.h"

namespace screens {

using namespace engine;
using framework::MembershipManager;
using framework::ObKOVWrapper;

void InteractiveContentManager::Awake() {
  mandalaBtn->onClick.Subscribe(*this, [] {
    framework::PlayButtonSound();
    Scenes().LoadAsync(framework::ColoringParameters::MandalaScene);
  });
}

void MyPageContentManager::Start() {
  ObKOVWrapper::RefreshLoginState();
  membershipSignOutBtn->onClick.Subscribe(*this, &MyPageContentManager::OnLogout);
  accountInfo1Btn->onClick.Subscribe(*this, &MyPageContentManager::ShowProfile);
  accountInfo2Btn->onClick.Subscribe(*this, &MyPageContentManager::ShowProfile);
  loginBtn->onClick.Subscribe(*this, &MyPageContentManager::OnLogin);
  signupBtn->onClick.Subscribe(*this, &MyPageContentManager::OnSignUp);
}

void MyPageContentManager::RegisterMembershipEvent() {
  loginedUser_ = ObKOVWrapper::LoginedUserEvent->Subscribe([this] { OnLoginedUser(); });
  notLoginedUser_ = ObKOVWrapper::NotLoginedUserEvent->Subscribe([this] { OnNotLoginedUser(); });
}

// Both handlers hold a bare this, so they are cancelled when the tab is disabled; otherwise an
// event could still call into it.
void MyPageContentManager::UnRegisterMembershipEvent() {
  loginedUser_.Cancel();
  notLoginedUser_.Cancel();
}

// Works from the recorded state alone and asks for no refresh, so it shows whatever was stored
// last.
void MyPageContentManager::SyncMyPageView() {
  if (*MembershipUserData::userType == UserType::Logined) {
    SetMemberShipView();
    userAccountText->text = MembershipManager::UserEmail();
  } else {
    SetLoginView();
  }
}

void MyPageContentManager::ShowAccount(bool signedIn) {
  loginView->SetActive(!signedIn);
  membershipView->SetActive(signedIn);
}

void MyPageContentManager::OnLogin() {
  framework::PlayButtonSound();
  device::Analytics().LogEvent("mypage_tap", {{"type", std::string("clk_signin")}});
  // The callback's argument is ignored: the state is asked for afresh instead of being taken from
  // the login result.
  MembershipManager::Login([](const auto&) { ObKOVWrapper::RefreshLoginState(); });
}

void MyPageContentManager::OnSignUp() {
  device::Analytics().LogEvent("mypage_tap", {{"type", std::string("clk_signup")}});
  framework::PlayButtonSound();
  MembershipManager::Signup();
}

void MyPageContentManager::ShowProfile() {
  framework::PlayButtonSound();
  MembershipManager::ShowProfilePage();
}

void MyPageContentManager::OnLogout() {
  framework::PlayButtonSound();
  MembershipManager::ShowLogoutConfirmPopupIfNeed([](auto&&...) { ObKOVWrapper::RefreshLoginState(); });
}

void MyPageContentManager::ShowAdvertisementSpaceArea(float width, float height) {
  // These two are only switched on and keep their own size; the two below take the banner's.
  for (const auto& area : {membershipSpaceArea1, membershipSpaceArea2}) area->SetActive(true);
  for (const auto& area : {bottomADSpaceArea, myPageADSpaceArea}) {
    area->SetActive(true);
    area->SetSize({width, height});
  }
  interactiveADArea->SetActive(true);
  // Half the banner's height: a banner 100 high leaves 50 here.
  interactiveADArea->SetSize({width, height * 0.5f});
}

void MyPageContentManager::HideAdvertisementSpaceArea() {
  for (const auto& area :
       {membershipSpaceArea1, membershipSpaceArea2, bottomADSpaceArea, myPageADSpaceArea}) {
    area->SetActive(false);
  }
  // Collapsed to nothing but left active, unlike the areas above; ShowAdvertisementSpaceArea gives
  // it a size again.
  if (interactiveADArea->IsActive()) interactiveADArea->SetSize({0, 0});
}

void MyPageContentManager::OnLoginedUser() {
  SetMemberShipView();
  userAccountText->text = MembershipManager::UserEmail();
  *MembershipUserData::userType = UserType::Logined;
}

void MyPageContentManager::OnNotLoginedUser() {
  ShowBannerWithItsRoom(*this);
  *MembershipUserData::userType = UserType::NotLogined;
  SetLoginView();
}

void ShowBannerWithItsRoom(MyPageContentManager& myPage) {
  auto& ads = framework::AdManager::Instance();
  ads.ShowBannerAds();
  // One height and one width serve both the tab bar and the my page, so the two rooms match.
  const float height = ads.GetBannerAdHeight();
  const float width = AdAreaWidth();
  TabbarUIBridge::Instance()->IsShowTabbarADArea(true);
  TabbarUIBridge::Instance()->SetTabbarSizeArea(width, height);
  myPage.ShowAdvertisementSpaceArea(width, height);
}

}  // namespace screens
