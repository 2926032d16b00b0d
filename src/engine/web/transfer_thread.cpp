/*
 * Requests run on one background thread that drives a libcurl multi handle. Callers queue orders
 * under the mutex and wake the thread, whose loop advances the running transfers, starts waiting
 * ones while there is room and then sleeps in the poll. The list of running transfers belongs to
 * that thread and needs no lock; its size is copied under the mutex for callers waiting for
 * idleness.
 */
#include "engine/web/transfer_thread.h"

#include <algorithm>
#include <list>

#include "engine/web/transfer.h"

namespace engine::detail {
namespace {

// Further requests wait their turn, which does not count towards their time-out.
constexpr std::size_t mostAtOnce = 8;

constexpr int busyPollMilliseconds = 20;
constexpr int idlePollMilliseconds = 60'000;

}  // namespace

struct TransferThread::Multi {
  void Advance() {
    int count = 0;
    curl_multi_perform(handle.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(handle.get(), &count)) {
      const auto done = std::ranges::find(running, message->easy_handle, &Transfer::Handle);
      done->Finish(message->data.result);
      running.erase(done);
    }
    // Comes after the finished transfers have left, so one that has just completed is not given
    // up.
    running.remove_if([](Transfer& transfer) { return transfer.GiveUpIfDue(); });
  }

  // Declared before the transfers, so that it is destroyed after them.
  CHandle<CURLM, curl_multi_cleanup> handle{curl_multi_init()};
  std::list<Transfer> running;
};

TransferThread::TransferThread() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = std::make_unique<Multi>();
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

TransferThread::~TransferThread() {
  // Stop before waking, or the thread could go back to sleep for a minute. It is the last member,
  // so it is joined before the others are destroyed.
  thread_.request_stop();
  curl_multi_wakeup(multi_->handle.get());
}

void TransferThread::Add(TransferOrder order) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(order));
  curl_multi_wakeup(multi_->handle.get());
}

void TransferThread::WaitUntilIdle(std::chrono::duration<float> atMost) {
  std::unique_lock lock(mutex_);
  isIdle_.wait_for(lock, atMost, [this] { return waiting_.empty() && runningCount_ == 0; });
}

void TransferThread::Serve(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    multi_->Advance();
    StartWaitingOrders();
    const int patience = multi_->running.empty() ? idlePollMilliseconds : busyPollMilliseconds;
    curl_multi_poll(multi_->handle.get(), nullptr, 0, patience, nullptr);
  }
}

void TransferThread::StartWaitingOrders() {
  const std::scoped_lock lock(mutex_);
  for (; !waiting_.empty() && multi_->running.size() < mostAtOnce; waiting_.pop_front()) {
    if (waiting_.front().exchange->cancelled) continue;
    multi_->running.emplace_back(multi_->handle.get(), std::move(waiting_.front()));
  }
  // None running means none waiting either, for the loop leaves orders in the queue only when
  // eight are running.
  runningCount_ = multi_->running.size();
  if (runningCount_ == 0) isIdle_.notify_all();
}

}  // namespace engine::detail
