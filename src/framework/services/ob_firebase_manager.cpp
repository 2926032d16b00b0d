/*
 * Checks on a worker that analytics can run, then posts the step that turns collection on, and
 * forwards events with text parameters to the analytics service.
 */
#include "framework/services/ob_firebase_manager.h"

#include "device/analytics.h"
#include "engine/application.h"
#include "engine/core/workers.h"
#include "framework/app/app_settings.h"

namespace framework {

using namespace engine;

void ObFirebaseManager::InitRuntime() {
  Workers().Run([] {
    // After a failed check nothing is posted, so firebaseApp stays null and collection is left as
    // it was.
    if (!device::AnalyticsService::CheckDependencies()) return;
    Application().Post([] {
      *firebaseApp = &device::Analytics();
      device::Analytics().collectionEnabled = true;
    });
  });
}

void ObFirebaseManager::SendEventLog(std::string_view eventKey, const Parameters& diParms) {
  if (ObSettingAppInfomation::GetCurrentAndroidPlatform() == AndroidPlatform::Amazon) return;
  std::vector<device::AnalyticsParameter> parameters;
  for (const auto& [name, value] : diParms) parameters.push_back({name, value});
  device::Analytics().LogEvent(eventKey, parameters);
}

}  // namespace framework
