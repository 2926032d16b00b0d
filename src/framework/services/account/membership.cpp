/*
 * Implements IMembership on top of the device's account library. Each request with a callback
 * trades that callback for an identifier from CallbackManager and passes only the identifier on;
 * the reply later comes back through MembershipCallbackReceiver. The state queries go straight to
 * the library and wait for nothing.
 */
#include "framework/services/account/membership.h"

#include "device/accounts/account_library.h"
#include "engine/core/log.h"
#include "framework/services/account/callback_manager.h"

namespace framework {
namespace {

class MembershipAndroid final : public IMembership {
 public:
  // Makes sure that the receiver is subscribed before the first request can be sent.
  MembershipAndroid() { MembershipCallbackReceiver::instance(); }

  [[nodiscard]] bool IsAuthorized() const override { return kov.IsAuthorized(); }
  [[nodiscard]] std::string RefreshToken() const override { return kov.RefreshToken(); }
  [[nodiscard]] std::string UserEmail() const override { return kov.UserEmail(); }
  [[nodiscard]] std::int64_t UserId() const override { return kov.UserId(); }

  void Login(AccountCallback callback) override {
    // The argument is evaluated first, so the callback is already in its table when the library
    // gets the request, and even an immediate reply would find it. The other requests rely on the
    // same order.
    kov.Login(CallbackManager::AddAction(std::move(callback)));
  }
  void Signup(AccountCallback callback) override {
    kov.Signup(CallbackManager::AddAction(std::move(callback)));
  }
  void ShowProfilePage(AccountCallback callback) override {
    kov.ShowProfile(CallbackManager::AddAction(std::move(callback)));
  }
  void PerformActionWithFreshTokens(AccountCallback callback) override {
    kov.RefreshTokens(CallbackManager::AddAction(std::move(callback)));
  }
  void SetupSDK(const MemebershipSDKConfig& config) override {
    engine::LogInfo("MembershipAndroid SetupSDK");
    kov.setup = {config.Store, TIME_OUT, config.IsTestMode, config.AppCMSID, config.ForceLandscapeMode};
  }
  void ShowKidsLock(BooleanCallback callback) override {
    kov.ShowKidsLock(CallbackManager::AddBooleanResultAction(std::move(callback)));
  }
  void ShowLogoutConfirmPopupIfNeed(StatusCallback callback) override {
    kov.ConfirmLogout(CallbackManager::AddStatusResultAction(std::move(callback)));
  }
  void MoveMoreApps() override { kov.ShowMoreApps(); }

 private:
  static constexpr std::int64_t TIME_OUT = 10;

  device::AccountLibrary& kov = device::Accounts();
};

}  // namespace

IMembership& MembershipSDKFactory::GetMembershipImpl() {
  // A reference to the stored pointer, so that the assignment below fills the shared slot and
  // later calls return the same binding.
  std::unique_ptr<IMembership>& binding = *Implementation;
  if (!binding) binding = std::make_unique<MembershipAndroid>();
  return *binding;
}

}  // namespace framework
