#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/web/request.h"

namespace engine::detail {

struct TransferOrder {
  std::shared_ptr<Exchange> exchange;
  // For connecting, for each silence after that, and the span over which the answer must keep its pace.
  std::chrono::duration<double> timeout;
  // For the whole request, however steadily it moves.
  std::chrono::duration<double> deadline;
  std::string caFile;
  bool bypassProxy = false;
};

// Serves requests over the network. It is a thread of its own because reading the trusted certificates and
// shaking hands take longer than a frame.
class TransferThread {
 public:
  TransferThread();
  // Drops the unfinished requests.
  ~TransferThread();

  void Add(TransferOrder order);
  void WaitUntilIdle(std::chrono::duration<float> atMost);

 private:
  struct Multi;

  void Serve(const std::stop_token& stop);
  void StartWaitingOrders();

  std::unique_ptr<Multi> multi_;
  std::mutex mutex_;
  std::condition_variable isIdle_;
  std::deque<TransferOrder> waiting_;
  std::size_t runningCount_ = 0;
  std::jthread thread_;
};

}  // namespace engine::detail
