#pragma once

#include "engine/core/run_state.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace screens {

enum class UserType { NotLogined, Logined };

// The sign-in state last reported to the my page.
struct MembershipUserData {
  static inline engine::RunState<UserType> userType{UserType::NotLogined};
};

// The mandala panel: one button into the mandala screen.
class InteractiveContentManager : public engine::Component {
 public:
  engine::Handle<engine::Button> mandalaBtn;

  void Awake() override;
};

// Sign-in or the account, and the room that the panels keep for the banner.
class MyPageContentManager : public engine::Component {
 public:
  engine::Handle<engine::Object> loginView;
  engine::Handle<engine::Object> membershipView;
  engine::Handle<engine::Text> userAccountText;
  engine::Handle<engine::Button> accountInfo1Btn;
  engine::Handle<engine::Button> accountInfo2Btn;
  engine::Handle<engine::Button> membershipSignOutBtn;
  engine::Handle<engine::Button> loginBtn;
  engine::Handle<engine::Button> signupBtn;
  engine::Handle<engine::Object> membershipSpaceArea1;
  engine::Handle<engine::Object> membershipSpaceArea2;
  engine::Handle<engine::Object> bottomADSpaceArea;
  engine::Handle<engine::Object> myPageADSpaceArea;
  engine::Handle<engine::Object> interactiveADArea;

  void OnEnable() override { RegisterMembershipEvent(); }
  void OnDisable() override { UnRegisterMembershipEvent(); }
  void Start() override;

  void RegisterMembershipEvent();
  void UnRegisterMembershipEvent();
  void SyncMyPageView();
  void SetLoginView() { ShowAccount(false); }
  void SetMemberShipView() { ShowAccount(true); }
  void OnLogin();
  void OnSignUp();
  void ShowProfile();
  void OnLogout();
  void ShowAdvertisementSpaceArea(float width, float height);
  void HideAdvertisementSpaceArea();

 private:
  void ShowAccount(bool signedIn);
  void OnLoginedUser();
  void OnNotLoginedUser();

  engine::Subscription loginedUser_;
  engine::Subscription notLoginedUser_;
};

// Shows the bottom banner, and the room kept for it in the tab bar and on the my page.
void ShowBannerWithItsRoom(MyPageContentManager& myPage);

}  // namespace screens
