/*
 * Posts batches of usage events to the log server and settles each one by its reply. A send fills
 * the shared header on first need, takes a batch from the outbox, which joins the new events with
 * those waiting, and holds it until the reply comes. Only a status of 200 marks the batch
 * delivered; otherwise letting go of it is enough to make its events wait again. At quit, a
 * persistent component takes the outstanding replies in place of the routines.
 */
#include "framework/services/log/ob_log_sender.h"

#include "device/facts.h"
#include "engine/core/ascii.h"
#include "engine/scene/scene_manager.h"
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

using Clock = std::chrono::steady_clock;

// How long the app waits at quit for the replies to the batches in flight, so that a batch which the server
// has taken is not sent again by the next launch.
constexpr Clock::duration graceAtQuit = std::chrono::seconds(1);

EventOutbox& Outbox() {
  static RunState<std::optional<EventOutbox>> outbox;
  // The outbox is made on first use, which is also when the events of an earlier run are read from
  // the file.
  if (!*outbox) outbox->emplace(AppFolder() / ObLogSender::failedEventLogListFile);
  return **outbox;
}

// Another status counts as undelivered even when the request succeeded, so after a 204 the same
// events go out again.
bool IsDelivered(const Response& reply) { return reply.Succeeded() && reply.status == 200; }

// Held by its batch routine while it waits for the reply.
struct InFlight {
  // Refers to a local of the SendEventLog routine. It stays valid because that routine declares
  // its InFlight pointer after the request, so the pointer is released first.
  WebRequest& request;
  EventOutbox::Batch batch;
};

// The pointers are weak because a strong one would keep the batch held after its routine has
// ended, and its events would never wait again.
std::vector<std::weak_ptr<InFlight>>& BatchesInFlight() {
  static RunState<std::vector<std::weak_ptr<InFlight>>> batches;
  return *batches;
}

// No frame comes after the quit to end the batch routines, so this takes their replies in their place.
class LastReplies : public Component {
 public:
  void OnApplicationQuit() override {
    // One deadline serves all batches: if the first reply takes 0.7 s, 0.3 s is left for the
    // others. Past the deadline the wait is zero, not negative.
    const auto end = Clock::now() + graceAtQuit;
    for (const auto& tracked : BatchesInFlight()) {
      const auto inFlight = tracked.lock();
      if (!inFlight || !inFlight->request.WaitFor(std::max(end - Clock::now(), Clock::duration::zero())))
        continue;
      if (IsDelivered(inFlight->request.TakeResponse())) Outbox().MarkDelivered(inFlight->batch);
    }
  }
};

std::shared_ptr<InFlight> Track(WebRequest& request, EventOutbox::Batch batch) {
  static RunState<Handle<LastReplies>> lastReplies;
  if (!*lastReplies) *lastReplies = Scenes().Persistent().AddChild("LastReplies").Add<LastReplies>();
  auto& batches = BatchesInFlight();
  // Entries of routines that have ended are dropped at each new send, so the list does not grow
  // with the length of the run.
  std::erase_if(batches, [](const auto& tracked) { return tracked.expired(); });
  auto inFlight = std::make_shared<InFlight>(request, std::move(batch));
  batches.push_back(inFlight);
  return inFlight;
}

}  // namespace

Routine ObLogSender::SendEventLog(std::string name, std::optional<EventData> data) {
  Routine sending = SendEventLog(ObEventLog(std::move(name), std::move(data)));
  // The first use of TimeChecker may send an event of its own, so it comes after this one is
  // finished. It is reached for a muted log too.
  co_await sending;
  TimeChecker::Instance();
}

Routine ObLogSender::SendEventLog(ObEventLog event) { return SendEventLog(EventLogList{std::move(event)}); }

Routine ObLogSender::SendEventLog(EventLogList events) {
  if (!*isUserDataSetted) SetUserData();
  // Muted events end here, before the outbox sees them, so they are not kept for a later batch
  // either.
  if (ObSettingAppInfomation::Instance().MuteEventLog) co_return;

  const EventOutbox::Batch batch = Outbox().Dispatch(std::move(events));
  WebRequest request =
      Web().Send({.url = Settings().Text("logUrl"),
                  .upload = {{"application/x-www-form-urlencoded", BatchBody(*header_, *batch)}}});
  const auto inFlight = Track(request, batch);
  co_await Until([&request] { return request.IsDone(); });
  if (IsDelivered(request.TakeResponse())) Outbox().MarkDelivered(batch);
}

// SendEventLog calls this only while the flag is unset, so a language changed during the run does
// not reach the header unless this is called again.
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
