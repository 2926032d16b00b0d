/*
 * Runs jobs from one locked queue on a fixed set of threads. Enqueue counts a job as unfinished
 * until Serve has run and destroyed it, which is what WaitUntilIdle waits for. ForEach queues
 * helpers that share a loop with the calling thread.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Shared with the helping workers, some of which may turn up after the loop is over.
struct SharedLoop {
  SharedLoop(int total, const std::function<void(int)>& body) : count(total), work(body), remaining(total) {}

  void Help() {
    // Each index goes to one thread. A latecomer draws an index past the end and never touches
    // `work`, a reference that may be dangling by then.
    for (int index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        // Stored before the count below drops, so ForEach sees it once the count is zero.
        if (!failed.test_and_set()) error = std::current_exception();
      }
      if (--remaining == 0) remaining.notify_all();
    }
  }

  const int count;
  const std::function<void(int)>& work;
  std::atomic<int> next = 0;
  std::atomic<int> remaining;
  std::atomic_flag failed;
  std::exception_ptr error;
};

}  // namespace

WorkerPool::WorkerPool() {
  // Gives 2 to 7 threads, and 2 if the number of processors is unknown and reported as 0.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 3U, 8U) - 1;
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
  const std::scoped_lock lock(mutex_);
  closing_ = true;
  // The threads, declared last, are joined first, after this lock is released and while the queue
  // still exists.
  hasWork_.notify_all();
}

void WorkerPool::ForEach(int count, const std::function<void(int)>& work) {
  const auto loop = std::make_shared<SharedLoop>(count, work);
  const int helpers = std::min(count - 1, static_cast<int>(threads_.size()));
  for (int i = 0; i < helpers; ++i) Enqueue([loop] { loop->Help(); });
  // Taking part here means the loop finishes even if every worker is busy.
  loop->Help();
  for (int left = loop->remaining; left > 0; left = loop->remaining) loop->remaining.wait(left);
  if (loop->error) std::rethrow_exception(loop->error);
}

void WorkerPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  isIdle_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkerPool::Enqueue(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  ++unfinished_;
  hasWork_.notify_one();
}

void WorkerPool::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    hasWork_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    // Frees what the job captured outside the lock and before it counts as finished.
    job = nullptr;
    lock.lock();
    if (--unfinished_ == 0) isIdle_.notify_all();
  }
}

}  // namespace engine
