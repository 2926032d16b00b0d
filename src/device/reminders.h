#pragma once

#include <string>
#include <vector>

#include "device/desktop.h"
#include "engine/scene/clock.h"

namespace device {

struct Reminder {
  Notification notification;
  engine::LocalTime fireTime;
};

// Stores the reminder until it is due.
void ScheduleReminder(const Reminder& reminder);
[[nodiscard]] std::vector<Reminder> PendingReminders();

// From now on reminders are shown, once each, when they are due; first those that fell due since the last
// run.
void StartReminders();

}  // namespace device
