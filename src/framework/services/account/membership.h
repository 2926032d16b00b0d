/*
 * Separates the callers of the account library from the platform's binding to it. Callers get an
 * IMembership from the factory, which keeps the one object it has made; requests answer through
 * callbacks, while the queries return their value directly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/run_state.h"
#include "framework/services/account/account_results.h"

namespace framework {

struct MemebershipSDKConfig {
  // 0 for Google Play and 1 for Amazon.
  int Store = 0;
  bool IsTestMode = false;
  std::string AppCMSID;
  bool ForceLandscapeMode = true;
  int ForceLandscapeOriention = 3;
};

// A binding to a platform's account library.
class IMembership {
 public:
  // The factory deletes the binding through a pointer to this base, which needs a virtual
  // destructor.
  virtual ~IMembership() = default;

  [[nodiscard]] virtual bool IsAuthorized() const = 0;
  [[nodiscard]] virtual std::string RefreshToken() const = 0;
  [[nodiscard]] virtual std::string UserEmail() const = 0;
  [[nodiscard]] virtual std::int64_t UserId() const = 0;
  virtual void Login(AccountCallback callback) = 0;
  virtual void Signup(AccountCallback callback) = 0;
  virtual void ShowProfilePage(AccountCallback callback) = 0;
  virtual void PerformActionWithFreshTokens(AccountCallback callback) = 0;
  virtual void SetupSDK(const MemebershipSDKConfig& config) = 0;
  // Takes a BooleanCallback, so its reply arrives by another handler and table than those of the
  // account requests above.
  virtual void ShowKidsLock(BooleanCallback callback) = 0;
  virtual void ShowLogoutConfirmPopupIfNeed(StatusCallback callback) = 0;
  virtual void MoveMoreApps() = 0;
};

class MembershipSDKFactory {
 public:
  // The binding of this platform, made on first use.
  static IMembership& GetMembershipImpl();
  static IMembership& GetMembershipSDK() { return GetMembershipImpl(); }

 private:
  static inline engine::RunState<std::unique_ptr<IMembership>> Implementation;
};

}  // namespace framework
