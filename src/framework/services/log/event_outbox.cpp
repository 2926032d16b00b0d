#include "framework/services/log/event_outbox.h"

#include "engine/storage/files.h"
#include "framework/services/log/event_formats.h"

namespace framework {
namespace {

void Append(EventLogList& events, const EventLogList& more) {
  events.insert(events.end(), more.begin(), more.end());
}

}  // namespace

EventOutbox::EventOutbox(const std::filesystem::path& file) : file_(file) {
  const auto text = file_.Read();
  if (text && text->empty()) return;
  if (auto events = text ? ReadFailedEvents(*text) : std::nullopt) {
    batches_.push_back(std::make_shared<EventLogList>(std::move(*events)));
  } else {
    engine::SetAside(file);
  }
}

EventOutbox::Batch EventOutbox::Dispatch(EventLogList events) {
  for (const Batch& batch : batches_) {
    if (IsWaiting(batch)) Append(events, *batch);
  }
  std::erase_if(batches_, IsWaiting);
  Add(std::move(events));
  return batches_.back();
}

void EventOutbox::MarkDelivered(const Batch& batch) {
  std::erase(batches_, batch);
  Store();
}

void EventOutbox::Add(EventLogList events) {
  batches_.push_back(std::make_shared<EventLogList>(std::move(events)));
  Store();
}

void EventOutbox::Store() {
  EventLogList all;
  for (const Batch& batch : batches_) Append(all, *batch);
  if (all.empty()) return file_.Remove();
  file_.Write(WriteFailedEvents(all));
}

}  // namespace framework
