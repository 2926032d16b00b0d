#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads for work that must not hold up a frame or that splits well: decoding, encoding, file writes.
// Such work touches only what it was given, never scene objects.
class WorkerPool {
 public:
  WorkerPool();
  // Finishes the work already handed in.
  ~WorkerPool();

  // A routine waits for the result with `co_await Ready(future)`. Dropping the future does not block.
  template <class Work>
  auto Run(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
  }

  // Calls `work` for every index below `count`, on this thread and on any idle workers, and returns when
  // all calls have. The first exception is rethrown.
  void ForEach(int count, const std::function<void(int)>& work);

  void WaitUntilIdle();

 private:
  void Enqueue(std::function<void()> job);
  void Serve();

  std::mutex mutex_;
  std::condition_variable hasWork_;
  std::condition_variable isIdle_;
  std::deque<std::function<void()>> jobs_;
  int unfinished_ = 0;
  bool closing_ = false;
  std::vector<std::jthread> threads_;
};

WorkerPool& Workers();

}  // namespace engine
