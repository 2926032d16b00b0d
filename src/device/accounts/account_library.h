#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/event.h"

namespace device {

struct AccountSetup {
  int store = 0;
  std::int64_t timeOutSeconds = 0;
  bool isTestMode = false;
  std::string appId;
  bool forceLandscape = false;
};

// Sign-in and its kin, with their screens. A request is answered once, in a later frame, by the JSON message
// {"identifier": the request's own, "value": JSON text}.
class AccountLibrary {
 public:
  static constexpr auto moreAppsPath = "Device/MoreApps";

  enum class SignOutStatus { NotSignedIn, SignedOut, Cancelled };

  // The value is {"success", "accessToken"}.
  engine::Event<const std::string&> accountReply;
  // The value is {"result"}.
  engine::Event<const std::string&> booleanReply;
  // The value is {"status"}.
  engine::Event<const std::string&> statusReply;
  engine::Event<> moreAppsClosed;

  // What the app said of itself. Accounts that stay on the device work the same whatever it is.
  AccountSetup setup;

  [[nodiscard]] static bool IsAuthorized();
  // These are empty, or 0, when nobody is signed in. Tokens are never stored: they last for one run.
  [[nodiscard]] static std::string UserEmail();
  [[nodiscard]] static std::int64_t UserId();
  [[nodiscard]] std::string RefreshToken();

  // Answered by `accountReply`. Signing up makes the account, but does not sign it in.
  void Login(const std::string& identifier);
  void Signup(const std::string& identifier);
  void ShowProfile(const std::string& identifier);
  void RefreshTokens(const std::string& identifier);
  // Answered by `booleanReply`.
  void ShowKidsLock(const std::string& identifier);
  // Answered by `statusReply`, with a SignOutStatus.
  void ConfirmLogout(const std::string& identifier);

  void ShowMoreApps();

 private:
  void ReplyWithAccount(const std::string& identifier, bool success);

  std::string refreshToken_;
};

AccountLibrary& Accounts();

}  // namespace device
