/*
 * Connects the facade to the platform's binding and passes on the news that the more-apps page was
 * closed. Both are set up together the first time that the facade needs the binding.
 */
#include "framework/services/account/membership_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/services/account/callback_manager.h"

namespace framework {

using namespace engine;

namespace {

void OnCloseMoreApps(bool needSync, int platform) {
  LogInfo("MembershipManager onCloseMoreApps");
  MembershipManager::onMoreAppsClosedEvent->Raise(needSync, platform);
}

// What the facade sets up at its first use.
struct Connection {
  Connection() { LogInfo("MembershipManager cons{}", TypeName(typeid(binding))); }

  // Members are initialised in this order and before the constructor's body, so the binding is
  // ready when the body logs its type.
  IMembership& binding = MembershipSDKFactory::GetMembershipImpl();
  Subscription moreAppsClosed = MembershipEventManager::onMoreAppsCloseEvent->Subscribe(OnCloseMoreApps);
};

}  // namespace

void MembershipManager::SetupSDK(const MemebershipSDKConfig& config) {
  LogInfo("SetupSDK");
  Implementation().SetupSDK(config);
}

IMembership& MembershipManager::Implementation() {
  static RunState<Connection> connection;
  return connection->binding;
}

}  // namespace framework
