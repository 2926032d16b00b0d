#pragma once

#include "engine/scene/event.h"
#include "framework/services/account/membership.h"

namespace framework {

// The facade over the account library. A request returns at once and calls back in a later frame.
class MembershipManager {
 public:
  // The address, the id and the tokens never go into the log.
  [[nodiscard]] static bool IsAuthorized() { return Implementation().IsAuthorized(); }
  [[nodiscard]] static std::string RefreshToken() { return Implementation().RefreshToken(); }
  [[nodiscard]] static std::string UserEmail() { return Implementation().UserEmail(); }
  [[nodiscard]] static std::int64_t UserId() { return Implementation().UserId(); }

  static void Login(AccountCallback callback = {}) { Implementation().Login(std::move(callback)); }
  // Makes the account; the user then signs in.
  static void Signup(AccountCallback callback = {}) { Implementation().Signup(std::move(callback)); }
  static void ShowProfilePage(AccountCallback callback = {}) {
    Implementation().ShowProfilePage(std::move(callback));
  }
  static void PerformActionWithFreshTokens(AccountCallback callback = {}) {
    Implementation().PerformActionWithFreshTokens(std::move(callback));
  }
  static void SetupSDK(const MemebershipSDKConfig& config);
  // The parental gate; the result is true when an adult has passed it.
  static void ShowKidsLock(BooleanCallback callback) { Implementation().ShowKidsLock(std::move(callback)); }
  static void ShowLogoutConfirmPopupIfNeed(StatusCallback callback = {}) {
    Implementation().ShowLogoutConfirmPopupIfNeed(std::move(callback));
  }
  static void MoveMoreApps() { Implementation().MoveMoreApps(); }

  // With `needSync` and `platform`.
  static inline engine::RunState<engine::Event<bool, int>> onMoreAppsClosedEvent;

 private:
  static IMembership& Implementation();
};

}  // namespace framework
