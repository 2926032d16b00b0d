#pragma once

#include <memory>
#include <vector>

#include "engine/storage/background_file.h"
#include "framework/services/log/ob_event_log.h"

namespace framework {

// The events that the server has not taken yet, those in flight included, mirrored in a file so that none is
// lost however the app ends.
class EventOutbox {
 public:
  // While someone holds a batch, its events go into no other. Once it is dropped undelivered they wait again.
  using Batch = std::shared_ptr<const EventLogList>;

  // What an earlier run left in the file is waiting. A file that cannot be read is set aside.
  explicit EventOutbox(const std::filesystem::path& file);

  // The new events, followed by all that are waiting.
  [[nodiscard]] Batch Dispatch(EventLogList events);
  void MarkDelivered(const Batch& batch);
  // Makes the events wait for the next batch.
  void Add(EventLogList events);

 private:
  static bool IsWaiting(const Batch& batch) { return batch.use_count() == 1; }
  void Store();

  engine::BackgroundFile file_;
  std::vector<Batch> batches_;
};

}  // namespace framework
