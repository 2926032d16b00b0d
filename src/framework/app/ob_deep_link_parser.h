#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/url.h"

namespace framework {

// The query parameters of a link that opens the app by its own scheme, such as
// "pomberry://open?action=loginpopup".
class ObDeepLinkParser {
 public:
  // The link that the app was last opened with.
  ObDeepLinkParser();
  // Throws std::invalid_argument for text that is no address once decoded.
  explicit ObDeepLinkParser(std::string_view url);

  // Whether there was a link with a query.
  [[nodiscard]] bool IsVaildAction() const { return isVaildAction; }
  void SetVaildState(bool state) { isVaildAction = state; }

  // Pairs split at "&" and "%". A piece without "=", or a name that came before, stops the reading there
  // with a log line; the pairs before it stay.
  void ParsingURLQuery();

  std::map<std::string, std::string> diQuerys;
  std::optional<engine::Url> deepLinkURI;
  bool isVaildAction = false;
  bool isRecivedDynamicLink = false;

 private:
  void Parse(std::string_view url);
};

}  // namespace framework
