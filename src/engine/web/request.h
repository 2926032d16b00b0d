#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Request {
  static constexpr std::size_t defaultSizeLimit = 32 << 20;

  struct Upload {
    std::string contentType;
    std::string body;
  };

  std::string url;
  // A longer answer is a failure.
  std::size_t sizeLimit = defaultSizeLimit;
  // Makes the request a POST.
  std::optional<Upload> upload;
};

struct Response {
  [[nodiscard]] bool Succeeded() const { return error.empty(); }

  // 0 when no server answered.
  int status = 0;
  std::string body;
  // Says why no whole answer came, or names a status other than 2xx.
  std::string error;
  // The server went silent, or too slow, for a whole time-out.
  bool timedOut = false;
};

namespace detail {

// What a request's owner shares with the thread that serves it.
struct Exchange {
  void Answer(int status, std::string body);
  void Fail(std::string error, bool timedOut = false);

  Request request;
  std::promise<Response> outcome;
  std::atomic<float> progress = 0;
  std::atomic<bool> cancelled = false;
};

}  // namespace detail

// A request under way. Destroying it cancels the request.
class WebRequest {
 public:
  explicit WebRequest(std::shared_ptr<detail::Exchange> exchange);
  WebRequest(WebRequest&&) noexcept = default;
  ~WebRequest();

  // Never in the frame in which the request was sent.
  [[nodiscard]] bool IsDone() const;
  // From 0 to 1. It stays 0 until the end for an answer whose length is not announced.
  [[nodiscard]] float Progress() const { return IsDone() ? 1 : exchange_->progress.load(); }
  // Once, when the request is done.
  [[nodiscard]] Response TakeResponse() { return response_.get(); }
  // Blocks until the answer is in, for at most that long, and says whether it is. For when no more frames
  // will come.
  [[nodiscard]] bool WaitFor(std::chrono::duration<double> atMost) const;

 private:
  std::shared_ptr<detail::Exchange> exchange_;
  std::future<Response> response_;
  long sentInFrame_;
};

}  // namespace engine
