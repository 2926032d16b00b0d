#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/routine.h"
#include "framework/services/log/event_formats.h"

namespace framework {

// Reports usage events to the server at the setting "logUrl". What is not delivered goes with the next batch,
// in this run or a later one. At quit, the batches in flight are given a second for their replies. The caller
// starts the routines on a component that outlives scenes.
class ObLogSender {
 public:
  static constexpr auto failedEventLogListFile = "send_failed_event.json";

  // Afterwards this form also sets the TimeChecker going.
  static engine::Routine SendEventLog(std::string name, std::optional<EventData> data = {});
  static engine::Routine SendEventLog(ObEventLog event);
  static engine::Routine SendEventLog(EventLogList events);

  // The first batch of a run does this.
  static void SetUserData();
  // Keeps the events for the next batch, beside those that are kept already.
  static void SaveFailedLog(EventLogList events);

 private:
  static inline engine::RunState<bool> isUserDataSetted;
  static inline engine::RunState<EventLogHeader> header_;
};

}  // namespace framework
