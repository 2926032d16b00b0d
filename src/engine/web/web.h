#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/routine.h"
#include "engine/web/bundled_site.h"
#include "engine/web/request.h"

namespace engine {

namespace detail {
class TransferThread;
}

// Fetches http and https addresses, and nothing else, also after a redirect. Certificates are always
// verified; the setting "caFile" names one more to trust. A request fails when it cannot connect, hears
// nothing, or hears less than a KiB a second, for "requestTimeoutSeconds", and when it has taken
// "requestDeadlineSeconds" in all (more for a request allowed more than the default size).
class WebClient {
 public:
  WebClient();
  ~WebClient();

  // For a caller that wants to watch the progress.
  [[nodiscard]] WebRequest Send(Request request);

  // These take at least one frame and never throw. Ending the routine that awaits one cancels its request.
  Task<Response> Get(std::string url, std::size_t sizeLimit = Request::defaultSizeLimit);
  Task<Response> Post(std::string url, std::string contentType, std::string body);
  // None, with a log line, if the request fails or the answer is neither PNG nor JPEG.
  Task<TexturePtr> GetPicture(std::string url);

  // Whether the machine is on a network, or needs none because "contentHost" is the bundled site or itself.
  [[nodiscard]] bool IsReachable() const;

  // Whether a host name has an address, which the bundled host always has. The first form blocks for as
  // long as the system's lookup takes.
  [[nodiscard]] bool Resolves(const std::string& host) const;
  Task<bool> LookUp(std::string host) const;

  // Pulls the plug: nothing is reachable, and new requests and lookups fail, for the bundled site too.
  void SetOffline(bool offline) { offline_ = offline; }

  // For the frame loop, so that a simulated clock does not run away from a real server.
  void WaitForTransfers(float atMostSeconds);

 private:
  Task<Response> Fetch(Request request);

  // Started by the first request that needs the network.
  std::unique_ptr<detail::TransferThread> transfers_;
  bool offline_ = false;
};

WebClient& Web();

}  // namespace engine
