/*
 * Decides whether an event's popup may be shown now and keeps the history of earlier showings.
 * ObEventPopupInfo gives access to the event's JSON, ObEventPopupUserData captures the user's
 * situation, and the condition checker weighs the two against the history read from a file. After
 * a showing, NextHistory works out the new entry, CreateSaveHistoryList collects it and
 * SaveEventHistoryFile writes it. Entries read and entries to be saved live in separate maps, so a
 * new entry affects the checks only after it has been saved and the file read again.
 */
#include "framework/services/events/ob_event_popup_info.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/app/app_settings.h"
#include "framework/app/language.h"
#include "framework/app/ob_application.h"
#include "framework/app/ob_native_manager.h"
#include "framework/services/account/ob_membership_utils.h"
#include "framework/services/app_folder.h"

namespace framework {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto earliest = LocalTime::min();

// A text that is no valid time becomes the earliest time. As a start that means already begun, as
// an end already over, and as the first opening long ago.
LocalTime TimeOrEarliest(const std::string& text) {
  return ParseTime(text, compactTimePattern).value_or(earliest);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Whether the array under the key has an entry of exactly this text.
bool ListHas(const Json& object, const std::string& key, const std::string& text) {
  const auto& list = AsArray(object.at(key));
  return std::ranges::any_of(list, [&text](const Json& entry) { return AsText(entry) == text; });
}

}  // namespace

// The members are pointers into the caller's JSON, which must therefore outlive this object. With
// a null origin, lookups by key find nothing.
ObEventPopupInfo::ObEventPopupInfo(const Json* joOrigin) : joEventPopupOrigin(joOrigin) {
  if (!joOrigin) {
    LogWarning("joOrigin is null");
    return;
  }
  jtEventPopupCondition = FindMember(*joOrigin, "condition");
  jtEventPopupDialog = FindMember(*joOrigin, "dialog");
  jtEventPopupLanguage = FindMember(*joOrigin, "language");
  jtEventPopupExpose = FindMember(*joOrigin, "expose");
}

const Json* ObEventPopupInfo::GetToken(const std::string& key) const {
  const Json* value = joEventPopupOrigin ? FindMember(*joEventPopupOrigin, key) : nullptr;
  if (!value) LogInfo("{}is null / the event has no such key", key);
  return value;
}

// The same lookup as GetToken but without its log line, for keys that may well be absent.
bool ObEventPopupInfo::TryGetValueJToken(const std::string& key, const Json*& value) const {
  value = joEventPopupOrigin ? FindMember(*joEventPopupOrigin, key) : nullptr;
  return value != nullptr;
}

// For keys that an event must have. The exception is not caught by the checks that call this, so
// it reaches whoever asked about the event.
std::string ObEventPopupInfo::RequiredText(const std::string& key) const {
  const Json* value = GetToken(key);
  if (!value) throw std::invalid_argument("The event has no \"" + key + "\"");
  return AsText(*value);
}

std::string ObEventPopupInfo::ExposeType() const {
  if (!jtEventPopupExpose) throw std::invalid_argument("The event has no \"expose\"");
  return AsText(jtEventPopupExpose->at("type"));
}

ObEventPopupUserData::ObEventPopupUserData()
    : presentDateTime(Time().LocalNow()),
      countryCode(ObNativeManager::GetCountryCodeFromNative()),
      languageCode(LanguageCode::GetCode(Locale().language)),
      firstOpenTime(TimeOrEarliest(Preferences().GetString(ObApplication::firstOpenTimeKey))),
      isTestMode(ObApplication::Instance().application->IsTestModeNonMessage()) {}

void ObEventPopupHistoryFileManager::ReadEventHistoryFile() {
  const auto text = ReadFile(AppFolder() / historyFileName);
  // Without a file the map keeps what it held before.
  if (!text) return;
  const Json file = ParseJsonObject(*text);
  diReadHistory().clear();
  for (const Json& entry : AsArray(file.at("event_history"))) {
    // An entry that cannot be converted is still stored, as an empty optional, so that
    // ReadHistoryOf can tell a damaged history from none at all. The ID is read again outside the
    // conversion's catch, so an entry without one stops the whole reading.
    auto history = ConvertingHistoryFromJObject(entry);
    const std::string id = AsText(entry.at("event_id"));
    if (!diReadHistory().try_emplace(id, std::move(history)).second)
      throw std::invalid_argument("The history names the event \"" + id + "\" twice");
  }
}

std::optional<ObEventPopupHistory> ObEventPopupHistoryFileManager::ConvertingHistoryFromJObject(
    const Json& obj) try {
  // The catch covers the whole function, so a missing "next_time" or "expose_value" costs only
  // this entry and the reading goes on.
  return ObEventPopupHistory(AsText(obj.at("event_id")), AsText(obj.at("next_time")),
                             AsInteger<int>(obj.at("expose_value")));
} catch (const std::exception& error) {
  LogWarning("Make event history exception : {}", error.what());
  return std::nullopt;
}

void ObEventPopupHistoryFileManager::CreateSaveHistoryList(const std::vector<ObEventPopupHistory>& entries) {
  // A later entry for the same event replaces the earlier one.
  for (const auto& entry : entries) diSaveHistory().insert_or_assign(entry.eventId, entry);
}

void ObEventPopupHistoryFileManager::SaveEventHistoryFile() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // The list is built from the save map alone, so an entry that was only read is not written.
  for (const auto& [id, entry] : diSaveHistory()) {
    list.push_back({{"event_id", id}, {"next_time", entry.nextTime}, {"expose_value", entry.exposeValue}});
  }
  WriteFile(AppFolder() / historyFileName, IndentedText({{"event_history", list}}));
}

// Null means that the event has no history yet, while a damaged entry throws. The pointer leads
// into the read map and must not be kept across another reading of the file.
const ObEventPopupHistory* ReadHistoryOf(const std::string& eventId) {
  const auto& read = ObEventPopupHistoryFileManager::diReadHistory();
  const auto found = read.find(eventId);
  if (found == read.end()) return nullptr;
  if (!found->second) throw std::invalid_argument("The history of the event \"" + eventId + "\" is damaged");
  return &*found->second;
}

// For the type "times" with the value 3, the first showing stores 2 and a next time one hour away.
// Later showings go on from the stored number to 1 and 0, and at 0 IsLeftToExpose refuses the
// event.
ObEventPopupHistory NextHistory(const ObEventPopupInfo& event, bool isOK, LocalTime now) {
  const std::string id = event.EventId();
  const std::string type = event.ExposeType();
  const ObEventPopupHistory* previous = ReadHistoryOf(id);
  // The event's own value counts only for the first showing; from then on the stored one does.
  const int count = previous ? previous->exposeValue : AsInteger<int>(event.jtEventPopupExpose->at("value"));
  const auto next = [&](std::chrono::hours later) { return FormatTime(now + later, compactTimePattern); };
  // The count comes from the server, and the smallest one has nothing below it.
  if (type == "times") return {id, next(1h), count == std::numeric_limits<int>::min() ? count : count - 1};
  // OK stores 0, which IsLeftToExpose takes as used up. Any other way of closing keeps the count,
  // and the popup may return after an hour.
  if (type == "until_ok") return {id, next(1h), isOK ? 0 : count};
  if (type == "period") return {id, next(3h), count};
  return {id, next(0h), count};
}

bool HasOwnScheme(std::string_view url, std::string_view scheme) {
  // An empty scheme would be found in every address, so it is ruled out first.
  return !scheme.empty() && Contains(url, scheme);
}

ObEventPopupConditionChecker::ObEventPopupConditionChecker(const ObEventPopupInfo& info,
                                                           const ObEventPopupUserData& userData)
    : ObEventPopupConditionChecker(info, userData, HistoryRead()) {
  // The delegated constructor does the set-up; this one adds the reading of the file. The overload
  // that takes HistoryRead relies on a reading done earlier.
  ObEventPopupHistoryFileManager::ReadEventHistoryFile();
}

ObEventPopupConditionChecker::ObEventPopupConditionChecker(const ObEventPopupInfo& info,
                                                           const ObEventPopupUserData& userData,
                                                           HistoryRead /*unused*/)
    : eventPopupInfo(info), eventPopupUserData(userData) {
  if (info.jtEventPopupCondition) {
    if (info.jtEventPopupCondition->is_object()) {
      joEventPopupConditions = info.jtEventPopupCondition;
    } else {
      LogWarning("The event's \"condition\" is no object");
    }
  }
}

bool ObEventPopupConditionChecker::IsValidShow() const {
  // Every check runs, so that each asks what it asks whatever the others answer.
  const std::array always{IsInPeriod(), IsInLanguage(), IsLeftToExpose(), IsLongAfterFirstOpen(),
                          IsFitForSignIn()};
  bool showable = std::ranges::all_of(always, std::identity());
  // The targeted checks dereference the condition object without testing it, so they may run only
  // when there is one.
  if (joEventPopupConditions) {
    const std::array targeted{IsInCountry(), IsForFreeApp(), IsInstalledAsAsked()};
    showable = showable && std::ranges::all_of(targeted, std::identity());
  }
  return showable;
}

// The start is included and the end is not. Once the event has a history, its next time replaces
// the start date: a "period" event shown at 10:00 may come back from 13:00, provided that its end
// date is later.
bool ObEventPopupConditionChecker::IsInPeriod() const {
  const Json* start = eventPopupInfo.GetToken("start_date");
  const Json* end = eventPopupInfo.GetToken("end_date");
  if (!start || !end) return false;
  LocalTime from = TimeOrEarliest(AsText(*start));
  if (const auto* history = ReadHistoryOf(eventPopupInfo.EventId())) from = TimeOrEarliest(history->nextTime);
  const LocalTime now = eventPopupUserData.presentDateTime;
  return from <= now && now < TimeOrEarliest(AsText(*end));
}

bool ObEventPopupConditionChecker::IsInLanguage() const try {
  if (!eventPopupInfo.jtEventPopupLanguage) return true;
  const auto& languages = AsArray(*eventPopupInfo.jtEventPopupLanguage);
  // Only the first two characters count, so "en-US" fits a user whose code is "en". The search
  // stops at the first match. If it meets a number or a one-letter code before that, the exception
  // makes the event fit every language.
  return std::ranges::any_of(languages, [this](const Json& entry) {
    const std::string& code = entry.get_ref<const std::string&>();
    if (code.size() < 2) throw std::invalid_argument("A language code is too short");
    return code.substr(0, 2) == eventPopupUserData.languageCode;
  });
} catch (const std::exception& error) {
  LogInfo("The event's languages cannot be read, so every language counts: {}", error.what());
  return true;
}

bool ObEventPopupConditionChecker::IsLeftToExpose() const {
  const ObEventPopupHistory* history = ReadHistoryOf(eventPopupInfo.EventId());
  if (!history) return true;
  const std::string type = eventPopupInfo.ExposeType();
  // Only "times" and "until_ok" use the value as a number of showings left; for other types the
  // next time alone limits the popup.
  return (type != "times" && type != "until_ok") || history->exposeValue > 0;
}

// After a first opening at 09:00, popups may appear from 11:00 on. Test mode lifts this wait.
bool ObEventPopupConditionChecker::IsLongAfterFirstOpen() const {
  return eventPopupUserData.isTestMode ||
         eventPopupUserData.firstOpenTime <= eventPopupUserData.presentDateTime - 2h;
}

bool ObEventPopupConditionChecker::IsFitForSignIn() const {
  const std::string url = eventPopupInfo.RequiredText("url");
  const bool invitesToSignIn = HasOwnScheme(url, ObSettingAppInfomation::Instance().AppURLScheme) &&
                               (Contains(url, "action=loginpopup") || Contains(url, "action=signuppopup"));
  // The account is looked up only for an event that invites to sign in. Offline nobody counts as
  // signed in, so such an event passes this check then.
  return !invitesToSignIn || !ObMembershipUtils::IsAuthorized();
}

bool ObEventPopupConditionChecker::IsInCountry() const {
  const Json& conditions = *joEventPopupConditions;
  const std::string& country = eventPopupUserData.countryCode;
  // The allowed list takes precedence: if it is present, the restricted one is not consulted.
  if (FindMember(conditions, "allowed_country")) return ListHas(conditions, "allowed_country", country);
  if (FindMember(conditions, "restricted_country"))
    return !ListHas(conditions, "restricted_country", country);
  return true;
}

// An event without "paid" suits every app. Otherwise only "free" and "both" pass, and any other
// text rules the event out.
bool ObEventPopupConditionChecker::IsForFreeApp() const {
  const Json* paid = FindMember(*joEventPopupConditions, "paid");
  if (!paid) return true;
  const std::string kind = AsText(*paid);
  return kind == "free" || kind == "both";
}

bool ObEventPopupConditionChecker::IsInstalledAsAsked() const {
  const Json* installed = FindMember(*joEventPopupConditions, "installed");
  const Json* scheme = FindMember(*joEventPopupConditions, "check_scheme");
  if (!installed || !scheme) return true;
  const std::string wanted = AsText(*installed);
  // Only these two exact texts set a condition; any other value lets the event pass without a look
  // at the device.
  if (wanted != "intalled" && wanted != "not") return true;
  // With "intalled" the app must be found, with "not" it must be absent; comparing the two truth
  // values covers both cases.
  return ObNativeManager::DetectAppInstalled(AsText(*scheme)) == (wanted == "intalled");
}

}  // namespace framework
