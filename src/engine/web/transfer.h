#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>

#include "engine/core/c_handle.h"
#include "engine/web/transfer_thread.h"

namespace engine::detail {

// One request in libcurl's hands, from joining the multi handle to leaving it.
class Transfer {
 public:
  Transfer(CURLM* multi, TransferOrder order);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  [[nodiscard]] const CURL* Handle() const { return easy_.get(); }
  void Finish(CURLcode result);
  // Fails the request if it was cancelled, nothing has moved for too long, the answer has come slower than
  // a trickle for a whole time-out, or the deadline has passed.
  [[nodiscard]] bool GiveUpIfDue();

 private:
  using SteadyClock = std::chrono::steady_clock;

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }
  void SetUpload(const Request::Upload& upload);
  [[nodiscard]] bool IsTooSlow(SteadyClock::time_point now);
  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent);

  CURLM* multi_;
  TransferOrder order_;
  CHandle<curl_slist, curl_slist_free_all> headers_;
  CHandle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string body_;
  curl_off_t bytesMoved_ = 0;
  curl_off_t bytesReceived_ = 0;
  const SteadyClock::time_point started_ = SteadyClock::now();
  SteadyClock::time_point lastMove_ = started_;
  // The spans in which the answer's pace is measured begin with its first byte, so that a server may think
  // first.
  std::optional<SteadyClock::time_point> spanStart_;
  curl_off_t bytesAtSpanStart_ = 0;
};

}  // namespace engine::detail
