/*
 * Queues a file's new contents in a state that its owner shares with a worker. Change starts a
 * worker only when the queue was empty, and Drain writes until it is empty again. The entry being
 * written stays queued meanwhile, which tells Change that a worker is busy and lets Read see it.
 */
#include "engine/storage/background_file.h"

#include <deque>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"

namespace engine {

struct BackgroundFile::State {
  // One worker at a time is here, so an older change never overtakes a newer one.
  void Drain() {
    std::unique_lock lock(mutex);
    while (!changes.empty()) {
      // Only the newest change matters: of A, B and C, just C is written.
      changes.erase(changes.begin(), changes.end() - 1);
      const auto bytes = changes.front();
      // Change and Read can go on while the disk works.
      lock.unlock();
      Apply(bytes);
      lock.lock();
      changes.pop_front();
    }
  }

  void Apply(const std::optional<std::string>& bytes) const {
    try {
      if (bytes) return WriteFile(path, *bytes);
      std::filesystem::remove(path);
    } catch (const std::system_error& error) {
      LogWarning("{}", error.what());
    }
  }

  std::filesystem::path path;
  std::mutex mutex;
  // What is not on the disk yet, the newest last.
  std::deque<std::optional<std::string>> changes;
};

BackgroundFile::BackgroundFile(std::filesystem::path path) : state_(std::make_shared<State>()) {
  state_->path = std::move(path);
}

const std::filesystem::path& BackgroundFile::Path() const { return state_->path; }

std::optional<std::string> BackgroundFile::Read() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->changes.empty() ? ReadFile(state_->path) : state_->changes.back();
}

void BackgroundFile::Change(std::optional<std::string> bytes) {
  const std::scoped_lock lock(state_->mutex);
  state_->changes.push_back(std::move(bytes));
  // The worker's copy of the pointer keeps the state alive after the BackgroundFile is gone.
  if (state_->changes.size() == 1) Workers().Run([state = state_] { state->Drain(); });
}

}  // namespace engine
