// The events of the version file, checked against this device, and the file of their history.
#include "bytes.h"
#include "engine/scene/clock.h"
#include "engine/storage/files.h"
#include "framework/services/app_folder.h"
#include "framework/services/events/ob_event_popup_info.h"
#include "simulated_engine.h"

using framework::Json;

namespace {

void CheckEvents(const Json& file) {
  const Json* events = framework::FindMember(file, "event");
  if (events == nullptr || !events->is_array()) return;
  const framework::ObEventPopupUserData device;
  for (const Json& event : *events) {
    try {
      const framework::ObEventPopupInfo info(&event);
      (void)framework::ObEventPopupConditionChecker(info, device).IsValidShow();
      (void)framework::NextHistory(info, true, device.presentDateTime);
      (void)framework::NextHistory(info, false, device.presentDateTime);
    } catch (const std::exception&) {
      // What an event lacks ends the scan of it.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SimulatedEngine();
  const std::string_view text = fuzz::Text(data, size);
  engine::WriteFile(framework::AppFolder() / framework::ObEventPopupHistoryFileManager::historyFileName,
                    text);
  try {
    framework::ObEventPopupHistoryFileManager::ReadEventHistoryFile();
  } catch (const std::exception&) {
    // A damaged history is reported by its reader.
  }
  try {
    CheckEvents(framework::ParseJsonObject(text));
  } catch (const std::exception&) {
  }
  return 0;
}
