#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/clock.h"
#include "framework/services/json_values.h"

namespace framework {

// One event of the version file's "event" array. It refers to the event, which must outlive it, since a scan
// may look at a great many.
class ObEventPopupInfo {
 public:
  // A missing event logs and leaves every part empty.
  explicit ObEventPopupInfo(const Json* joOrigin);

  // None, with a log line, when the key is missing.
  [[nodiscard]] const Json* GetToken(const std::string& key) const;
  bool TryGetValueJToken(const std::string& key, const Json*& value) const;
  // Throws when the key is missing, which ends a scan.
  [[nodiscard]] std::string RequiredText(const std::string& key) const;
  [[nodiscard]] std::string EventId() const { return RequiredText("event_id"); }
  // Throws without an exposure rule or its "type".
  [[nodiscard]] std::string ExposeType() const;

  // Each is none when the event lacks it.
  const Json* joEventPopupOrigin = nullptr;
  const Json* jtEventPopupCondition = nullptr;
  const Json* jtEventPopupDialog = nullptr;
  const Json* jtEventPopupLanguage = nullptr;
  const Json* jtEventPopupExpose = nullptr;
};

// What a scan knows of this device, taken once at its start.
struct ObEventPopupUserData {
  ObEventPopupUserData();

  engine::LocalTime presentDateTime;
  // In upper case, such as "KR".
  std::string countryCode;
  // Two letters, such as "ko".
  std::string languageCode;
  // When the app was first launched, the earliest time when that is not known.
  engine::LocalTime firstOpenTime;
  // The platform's test mode, which shows events however soon after the first launch.
  bool isTestMode = false;
};

// When an event may be shown again, and how often.
class ObEventPopupHistory {
 public:
  ObEventPopupHistory(std::string id, std::string next, int value)
      : eventId(std::move(id)), nextTime(std::move(next)), exposeValue(value) {}

  [[nodiscard]] const std::string& GetEventID() const { return eventId; }
  // As "yyyyMMddHHmmss", local time.
  [[nodiscard]] const std::string& GetEventNextTime() const { return nextTime; }
  // Showings left for "times", 1 or 0 for "until_ok".
  [[nodiscard]] int GetEventExposeValue() const { return exposeValue; }

  std::string eventId;
  std::string nextTime;
  int exposeValue;

  bool operator==(const ObEventPopupHistory&) const = default;
};

// The file "event_history.json" in the app's folder.
class ObEventPopupHistoryFileManager {
 public:
  static constexpr auto historyFileName = "event_history.json";
  // An entry that could not be read is kept without content, so that checking its event fails.
  using ReadHistory = std::map<std::string, std::optional<ObEventPopupHistory>>;
  using SaveHistory = std::map<std::string, ObEventPopupHistory>;

  // Throws for a file that is no JSON, an entry without an id and an id that comes twice. A missing file
  // leaves what was read before.
  static void ReadEventHistoryFile();
  [[nodiscard]] static std::optional<ObEventPopupHistory> ConvertingHistoryFromJObject(const Json& obj);
  static void CreateSaveHistoryList(const std::vector<ObEventPopupHistory>& entries);
  // Replaces the file with every entry recorded in this run.
  static void SaveEventHistoryFile();

  static ReadHistory& diReadHistory() { return *readHistory_; }
  static SaveHistory& diSaveHistory() { return *saveHistory_; }

 private:
  static inline engine::RunState<ReadHistory> readHistory_;
  static inline engine::RunState<SaveHistory> saveHistory_;
};

// Whether one event may be shown now on this device.
class ObEventPopupConditionChecker {
 public:
  // Marks a scan that has read the history file once for all its events, which see it as it was then.
  struct HistoryRead {};

  // Reads the history file again, which throws for a damaged one.
  ObEventPopupConditionChecker(const ObEventPopupInfo& info, const ObEventPopupUserData& userData);
  ObEventPopupConditionChecker(const ObEventPopupInfo& info, const ObEventPopupUserData& userData,
                               HistoryRead /*unused*/);

  // Throws for an event that lacks its id or link, or whose history cannot be read.
  [[nodiscard]] bool IsValidShow() const;

  const ObEventPopupInfo& eventPopupInfo;
  const ObEventPopupUserData& eventPopupUserData;
  // None when the event has no conditions.
  const Json* joEventPopupConditions = nullptr;

 private:
  [[nodiscard]] bool IsInPeriod() const;
  [[nodiscard]] bool IsInLanguage() const;
  [[nodiscard]] bool IsLeftToExpose() const;
  [[nodiscard]] bool IsLongAfterFirstOpen() const;
  [[nodiscard]] bool IsFitForSignIn() const;
  [[nodiscard]] bool IsInCountry() const;
  [[nodiscard]] bool IsForFreeApp() const;
  [[nodiscard]] bool IsInstalledAsAsked() const;
};

// The history entry of an event, by id, or none. Throws for one that could not be read.
[[nodiscard]] const ObEventPopupHistory* ReadHistoryOf(const std::string& eventId);
// The entry to record when a button of the shown event is pressed at `now`.
[[nodiscard]] ObEventPopupHistory NextHistory(const ObEventPopupInfo& event, bool isOK,
                                              engine::LocalTime now);
// Whether a link bears the app's own scheme. An empty scheme matches nothing.
[[nodiscard]] bool HasOwnScheme(std::string_view url, std::string_view scheme);

}  // namespace framework
