#pragma once

#include <string>

#include "framework/services/log/ob_event_log.h"

namespace framework {

// Sends an event of the patch step and the event popups to the log server, on the app object, which outlives
// the scene that asked.
void SendPatcherEvent(std::string name, EventData data);

}  // namespace framework
