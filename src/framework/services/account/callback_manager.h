#pragma once

#include <map>
#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "framework/services/account/account_results.h"

namespace framework {

// Matches each reply of the account library to the callback that waits for it.
class CallbackManager {
 public:
  // Each returns the new identifier that the reply must bear.
  [[nodiscard]] static std::string AddAction(AccountCallback callback);
  [[nodiscard]] static std::string AddBooleanResultAction(BooleanCallback callback);
  [[nodiscard]] static std::string AddStatusResultAction(StatusCallback callback);

  // A reply for which nobody waits is dropped. One that is not JSON throws.
  static void KOVCallback(const std::string& message);
  static void AndroidKOVCallback(const std::string& message);
  static void OnBooleanResultCallback(const std::string& message);
  static void OnStatusResultCallback(const std::string& message);

 private:
  template <class Result>
  using Table = engine::RunState<std::map<std::string, ResultCallback<Result>>>;

  static inline Table<KOVCallbackResult> actions;
  static inline Table<AndroidKOVCallbackResult> actionsForAndroidKOV;
  static inline Table<BooleanResultData> actionsBooleanResult;
  static inline Table<StatusResultData> actionsStatusResult;
};

struct MembershipEventManager {
  // With `needSync` and `platform`.
  static inline engine::RunState<engine::Event<bool, int>> onMoreAppsCloseEvent;

  static void MoreAppsCloseCallback() { onMoreAppsCloseEvent->Raise(true, 1); }
};

// Hears the library's messages on the persistent object "TaviskID" and hands them on.
class MembershipCallbackReceiver : public engine::Component {
 public:
  // Found or made.
  static MembershipCallbackReceiver& instance();

  void Awake() override;

 private:
  static inline engine::Handle<MembershipCallbackReceiver> instance_;
};

}  // namespace framework
