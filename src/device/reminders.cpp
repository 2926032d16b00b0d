/*
 * Keeps the pending reminders as a JSON list in one preference and shows them when they fall due.
 * Each look reads the list anew, hands what is due to the desktop and writes back the rest.
 * ReminderWatch drives this from its updates once StartReminders has added it.
 */
#include "device/reminders.h"

#include <nlohmann/json.hpp>

#include "device/service.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace device {

using namespace engine;
using nlohmann::json;

namespace {

constexpr auto key = "device.reminders";

void Store(const std::vector<Reminder>& reminders) {
  json list = json::array();
  for (const auto& [notification, fireTime] : reminders) {
    list.push_back({{"category", notification.category},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"time", fireTime.time_since_epoch().count()}});
  }
  Preferences().SetString(key, list.dump());
}

// A due reminder leaves the list even if the desktop cannot show it, so it is not tried again.
void ShowDueReminders() {
  std::vector<Reminder> waiting;
  const std::vector<Reminder> pending = PendingReminders();
  for (const Reminder& reminder : pending) {
    if (reminder.fireTime > Time().LocalNow()) {
      waiting.push_back(reminder);
    } else if (!Desktop().Notify(reminder.notification)) {
      LogInfo("The desktop cannot show a reminder");
    }
  }
  // Written only if something fell due; otherwise each look would store the same list again.
  if (waiting.size() != pending.size()) Store(waiting);
}

class ReminderWatch : public Component {
 public:
  void Update() override {
    constexpr double secondsBetweenLooks = 5;
    if (Time().UnscaledNow() < nextLook_) return;
    nextLook_ = Time().UnscaledNow() + secondsBetweenLooks;
    ShowDueReminders();
  }

 private:
  // Starts at 0 so that the first look does not wait out the interval.
  double nextLook_ = 0;
};

}  // namespace

void ScheduleReminder(const Reminder& reminder) {
  std::vector<Reminder> reminders = PendingReminders();
  reminders.push_back(reminder);
  Store(reminders);
}

// The try spans the whole body, so a single entry without one of its fields drops the entire list,
// just as text that is not JSON does.
std::vector<Reminder> PendingReminders() try {
  std::vector<Reminder> reminders;
  for (const json& entry : json::parse(Preferences().GetString(key, "[]"))) {
    // Store writes a bare count, which is read here as seconds; the two must agree.
    reminders.push_back({{entry.at("category"), entry.at("title"), entry.at("text")},
                         LocalTime(std::chrono::seconds(entry.at("time").get<std::int64_t>()))});
  }
  return reminders;
} catch (const json::exception&) {
  LogWarning("The stored reminders are damaged and were dropped");
  Preferences().DeleteKey(key);
  return {};
}

// Service returns a watch that is already there, so a second call adds no other.
void StartReminders() { Service<ReminderWatch>(); }

}  // namespace device
