#include "framework/services/log/ob_log_sender.h"

#include "device/facts.h"
#include "engine/core/ascii.h"
#include "engine/storage/locale.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "framework/app/app_settings.h"
#include "framework/services/app_folder.h"
#include "framework/services/log/event_outbox.h"
#include "framework/services/log/time_checker.h"

namespace framework {

using namespace engine;

namespace {

EventOutbox& Outbox() {
  static RunState<std::optional<EventOutbox>> outbox;
  if (!*outbox) outbox->emplace(AppFolder() / ObLogSender::failedEventLogListFile);
  return **outbox;
}

}  // namespace

Routine ObLogSender::SendEventLog(std::string name, std::optional<EventData> data) {
  Routine sending = SendEventLog(ObEventLog(std::move(name), std::move(data)));
  co_await sending;
  TimeChecker::Instance();
}

Routine ObLogSender::SendEventLog(ObEventLog event) { return SendEventLog(EventLogList{std::move(event)}); }

Routine ObLogSender::SendEventLog(EventLogList events) {
  if (!*isUserDataSetted) SetUserData();
  if (ObSettingAppInfomation::Instance().MuteEventLog) co_return;

  const EventOutbox::Batch batch = Outbox().Dispatch(std::move(events));
  const Response reply = co_await Web().Post(Settings().Text("logUrl"), "application/x-www-form-urlencoded",
                                             BatchBody(*header_, *batch));
  if (reply.Succeeded() && reply.status == 200) Outbox().MarkDelivered(batch);
}

void ObLogSender::SetUserData() {
  const bool isTablet = ObSettingAppInfomation::GetdeviceType() == DeviceType::Tablet;
  *header_ = {.cms_id = ObSettingAppInfomation::GetAppId(),
              .lang = Locale().languageCode,
              .country = AsciiLowered(Locale().countryCode),
              .timezone = static_cast<int>(Time().UtcOffset(Time().UtcNow()).count()),
              .os = "android",
              .os_ver = device::OsVersion(),
              .id = device::UniqueId(),
              .device = device::Model(),
              .app_ver = Settings().Text("appVersion"),
              .app_id = ObSettingAppInfomation::GetstoreId(),
              .variant = isTablet ? "galtab" : "gals"};
  *isUserDataSetted = true;
}

void ObLogSender::SaveFailedLog(EventLogList events) { Outbox().Add(std::move(events)); }

}  // namespace framework
