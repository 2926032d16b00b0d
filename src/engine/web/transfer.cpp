#include "engine/web/transfer.h"

#include <utility>

#include "engine/web/url.h"

namespace engine::detail {
namespace {

// Slower than this, an answer could take hours to reach its size limit.
constexpr double leastBytesPerSecond = 1024;

// Servers hand out addresses with spaces in them, which browsers accept and libcurl does not.
std::string WithEscapedSpaces(std::string url) {
  for (auto at = url.find(' '); at != url.npos; at = url.find(' ', at)) url.replace(at, 1, "%20");
  return url;
}

bool IsSecure(std::string_view url) {
  const auto parsed = Url::Parse(url);
  return parsed && parsed->scheme == "https";
}

}  // namespace

Transfer::Transfer(CURLM* multi, TransferOrder order) : multi_(multi), order_(std::move(order)) {
  const Request& request = order_.exchange->request;
  Set(CURLOPT_URL, WithEscapedSpaces(request.url).c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  // What was asked for over HTTPS, such as the event log with the device's id, never travels in clear.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request.url) ? "https" : "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, 8L);
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_NOSIGNAL, 1L);
  // Or giving up would wait for a name lookup that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_WRITEFUNCTION, &OnBytes);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
  Set(CURLOPT_XFERINFODATA, this);
  Set(CURLOPT_NOPROGRESS, 0L);
  if (order_.bypassProxy) Set(CURLOPT_PROXY, "");
  if (!order_.caFile.empty()) {
    // The file takes the place of the system's bundle, so the system's certificates come from their folder.
    Set(CURLOPT_CAINFO, order_.caFile.c_str());
    Set(CURLOPT_CAPATH, "/etc/ssl/certs");
  }
  if (request.upload) SetUpload(*request.upload);
  curl_multi_add_handle(multi_, easy_.get());
}

Transfer::~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

void Transfer::SetUpload(const Request::Upload& upload) {
  headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + upload.contentType).c_str()));
  Set(CURLOPT_HTTPHEADER, headers_.get());
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.body.size()));
  Set(CURLOPT_POSTFIELDS, upload.body.data());
}

void Transfer::Finish(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return order_.exchange->Fail("The answer is too large");
  if (result != CURLE_OK)
    return order_.exchange->Fail(curl_easy_strerror(result), result == CURLE_OPERATION_TIMEDOUT);
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  order_.exchange->Answer(static_cast<int>(status), std::move(body_));
}

bool Transfer::GiveUpIfDue() {
  const auto now = SteadyClock::now();
  if (!order_.exchange->cancelled && now - lastMove_ < order_.timeout && now - started_ < order_.deadline &&
      !IsTooSlow(now)) {
    return false;
  }
  Finish(CURLE_OPERATION_TIMEDOUT);
  return true;
}

bool Transfer::IsTooSlow(SteadyClock::time_point now) {
  if (bytesReceived_ == 0) return false;
  if (!spanStart_) spanStart_ = now;
  if (now - *spanStart_ < order_.timeout) return false;
  const double span = std::chrono::duration<double>(now - *spanStart_).count();
  if (static_cast<double>(bytesReceived_ - bytesAtSpanStart_) < leastBytesPerSecond * span) return true;
  spanStart_ = now;
  bytesAtSpanStart_ = bytesReceived_;
  return false;
}

std::size_t Transfer::OnBytes(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (count > transfer.order_.exchange->request.sizeLimit - transfer.body_.size()) return 0;
  transfer.body_.append(bytes, count);
  return count;
}

int Transfer::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto& transfer = *static_cast<Transfer*>(self);
  transfer.bytesReceived_ = received;
  if (std::exchange(transfer.bytesMoved_, received + sent) != received + sent) {
    transfer.lastMove_ = SteadyClock::now();
  }
  if (expected > 0) {
    transfer.order_.exchange->progress = static_cast<float>(received) / static_cast<float>(expected);
  }
  return 0;
}

}  // namespace engine::detail
