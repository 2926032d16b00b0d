/*
 * Hands one response from the serving thread to the request's owner through a promise and its
 * future. Exactly one call of Answer or Fail may be made for an exchange, as setting a promise
 * twice throws.
 */
#include "engine/web/request.h"

#include <fmt/format.h>

#include "engine/scene/clock.h"

namespace engine {

void detail::Exchange::Answer(int status, std::string body) {
  const bool isSuccess = status >= 200 && status < 300;
  // A 404 keeps its status and body but gains an error, so Succeeded() is false.
  outcome.set_value({.status = status,
                     .body = std::move(body),
                     .error = isSuccess ? "" : fmt::format("HTTP status {}", status)});
}

void detail::Exchange::Fail(std::string error, bool timedOut) {
  outcome.set_value({.error = std::move(error), .timedOut = timedOut});
}

WebRequest::WebRequest(std::shared_ptr<detail::Exchange> exchange)
    : exchange_(std::move(exchange)),
      response_(exchange_->outcome.get_future()),
      sentInFrame_(Time().FrameCount()) {}

WebRequest::~WebRequest() {
  // A request that was moved from has no exchange left and cancels nothing.
  if (exchange_) exchange_->cancelled = true;
}

bool WebRequest::WaitFor(std::chrono::duration<double> atMost) const {
  return !response_.valid() || response_.wait_for(atMost) == std::future_status::ready;
}

bool WebRequest::IsDone() const {
  // Taking the response leaves the future invalid, and that counts as done.
  if (!response_.valid()) return true;
  return Time().FrameCount() > sentInFrame_ &&
         response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
