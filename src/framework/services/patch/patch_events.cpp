/*
 * Starts the log sender's routine and returns at once, so that code which cannot await may send
 * events.
 */
#include "framework/services/patch/patch_events.h"

#include "framework/app/ob_application.h"
#include "framework/services/log/ob_log_sender.h"

namespace framework {

void SendPatcherEvent(std::string name, EventData data) {
  ObApplication::Instance().StartRoutine(ObLogSender::SendEventLog(std::move(name), std::move(data)));
}

}  // namespace framework
