/*
 * Web requests are checked here and then sent one of three ways: they fail at once, are answered
 * by the bundled site, or go to the transfer thread. All of them report through a shared exchange,
 * which the coroutine helpers poll until it is done. Picture decoding and name lookups also leave
 * the calling thread, and their routines wait for the results. The offline switch is tested before
 * anything else that could reach a host.
 */
#include "engine/web/web.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include "engine/core/c_handle.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/settings.h"
#include "engine/web/transfer_thread.h"
#include "engine/web/url.h"

namespace engine {
namespace {

bool IsLoopback(std::string_view host) { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }

bool IsOnANetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const CHandle<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Wants an interface that is running and is not the loopback. Entries without an address are
    // skipped before the family is read.
    if (!entry->ifa_addr || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
    if (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6) return true;
  }
  return false;
}

bool SystemResolves(const std::string& host) {
  addrinfo* first = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, nullptr, &first) != 0) return false;
  freeaddrinfo(first);
  return true;
}

}  // namespace

// Defined here, where the transfer thread is a complete type, as the unique_ptr to it needs for
// its destruction.
WebClient::WebClient() = default;
WebClient::~WebClient() = default;

WebRequest WebClient::Send(Request request) {
  // Parsed before the request is moved into the exchange; the result holds its own strings.
  const auto url = Url::Parse(request.url);
  const auto exchange = std::make_shared<detail::Exchange>();
  exchange->request = std::move(request);
  WebRequest sent(exchange);
  if (!url || !url->IsWeb()) {
    exchange->Fail("Not an http or https address");
  } else if (offline_) {
    exchange->Fail("No network");
  } else if (url->host == bundledHost) {
    detail::AnswerFromBundledSite(exchange);
  } else {
    if (!transfers_) transfers_ = std::make_unique<detail::TransferThread>();
    // A request allowed more than the usual size may take longer in proportion.
    const double sizes = std::max(1.0, static_cast<double>(exchange->request.sizeLimit) /
                                           static_cast<double>(Request::defaultSizeLimit));
    // A limit of twice the default doubles the deadline, while a smaller limit leaves it
    // unshortened. The time-out for silence does not grow. Requests to this machine go around any
    // proxy.
    transfers_->Add(
        {.exchange = exchange,
         .timeout = std::chrono::duration<double>(Settings().Number("requestTimeoutSeconds")),
         .deadline = std::chrono::duration<double>(Settings().Number("requestDeadlineSeconds") * sizes),
         .caFile = Settings().Text("caFile"),
         .bypassProxy = IsLoopback(url->host)});
  }
  return sent;
}

Task<Response> WebClient::Get(std::string url, std::size_t sizeLimit) {
  return Fetch({.url = std::move(url), .sizeLimit = sizeLimit});
}

Task<Response> WebClient::Post(std::string url, std::string contentType, std::string body) {
  return Fetch({.url = std::move(url), .upload = {{std::move(contentType), std::move(body)}}});
}

Task<Response> WebClient::Fetch(Request request) {
  // Kept in the coroutine's frame, so the reference in the condition below stays valid across the
  // frames it waits.
  WebRequest sent = Send(std::move(request));
  co_await Until([&sent] { return sent.IsDone(); });
  co_return sent.TakeResponse();
}

Task<TexturePtr> WebClient::GetPicture(std::string url) {
  // The address is copied rather than moved, because the log line at the end still needs it.
  Response response = co_await Get(url);
  if (response.Succeeded()) {
    auto picture = Workers().Run([bytes = std::move(response.body)] { return DecodePicture(bytes); });
    co_await Ready(picture);
    // A PictureError from taking the decoded result or from building the texture becomes the
    // response's error, so a bad picture and a failed request share one log line.
    try {
      co_return std::make_shared<Texture>(picture.get());
    } catch (const PictureError& error) {
      response.error = error.what();
    }
  }
  LogWarning("[Web] No picture from {}: {}", url, response.error);
  co_return nullptr;
}

bool WebClient::IsReachable() const {
  if (offline_) return false;
  // A "contentHost" that makes no valid address leaves the answer to the network interfaces.
  const auto content = Url::Parse("https://" + Settings().Text("contentHost"));
  return (content && (content->host == bundledHost || IsLoopback(content->host))) || IsOnANetwork();
}

bool WebClient::Resolves(const std::string& host) const {
  return !offline_ && (host == bundledHost || SystemResolves(host));
}

Task<bool> WebClient::LookUp(std::string host) const {
  // Offline gives false, even for the bundled host; otherwise the bundled host gives true without
  // a lookup.
  if (offline_ || host == bundledHost) co_return !offline_;
  // Not on a worker: a lookup cannot be cancelled, and quitting waits for the workers.
  std::packaged_task lookup([host] { return SystemResolves(host); });
  // The future has to be taken before the task is moved into its thread.
  auto resolves = lookup.get_future();
  // The detached thread can outlive this routine, so the task works on its own copy of the host
  // and touches nothing of the client.
  std::thread(std::move(lookup)).detach();
  co_await Ready(resolves);
  co_return resolves.get();
}

void WebClient::WaitForTransfers(float atMostSeconds) {
  // Without a transfer thread no request has needed the network yet, and there is nothing to wait
  // for.
  if (transfers_) transfers_->WaitUntilIdle(std::chrono::duration<float>(atMostSeconds));
}

}  // namespace engine
