/*
 * Turns addresses of the reserved host into paths among the assets, and reads the files on a
 * worker, which answers through the shared Exchange.
 */
#include "engine/web/bundled_site.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/web/url.h"

namespace engine {

std::optional<std::filesystem::path> BundledFile(std::string_view url) {
  const auto parts = Url::Parse(url);
  if (!parts || !parts->IsWeb() || parts->host != bundledHost) return std::nullopt;
  // Decoded before the checks, so that an escaped %2e%2e is caught as a step upwards too.
  const std::string name = PercentDecode(parts->path);
  if (name.find('\0') != name.npos) return std::nullopt;
  // Drops the leading slash, since joining an absolute path would replace the asset folder.
  const auto path = std::filesystem::path(name).relative_path();
  if (std::ranges::any_of(path, [](const auto& step) { return step == ".."; })) return std::nullopt;
  return Application().AssetFolder() / "site" / path;
}

void detail::AnswerFromBundledSite(std::shared_ptr<Exchange> exchange) {
  if (exchange->request.upload) return exchange->Answer(200, "");
  // The path is worked out on the calling thread, and the captured pointer keeps the exchange
  // alive until the worker has answered.
  Workers().Run([exchange, file = BundledFile(exchange->request.url)] {
    auto body = file ? ReadFile(*file) : std::nullopt;
    if (!body) return exchange->Answer(404, "");
    if (body->size() > exchange->request.sizeLimit) return exchange->Fail("The answer is too large");
    exchange->Answer(200, std::move(*body));
  });
}

}  // namespace engine
