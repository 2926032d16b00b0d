#include "framework/app/ob_deep_link_parser.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/app/ob_application.h"

namespace framework {

using namespace engine;

namespace {

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
    end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    if (end == text.npos) break;
  }
  return pieces;
}

}  // namespace

ObDeepLinkParser::ObDeepLinkParser() {
  Parse(ObApplication::Instance().application->GetDeeplinkURL().value_or(""));
}

ObDeepLinkParser::ObDeepLinkParser(std::string_view url) { Parse(url); }

void ObDeepLinkParser::Parse(std::string_view url) {
  if (url.empty()) {
    isVaildAction = false;
    return;
  }
  const std::string decoded = UrlDecode(HtmlDecode(url));
  deepLinkURI = Url::Parse(decoded);
  if (!deepLinkURI) throw std::invalid_argument("\"" + decoded + "\" is not an address");
  isVaildAction = true;
  ParsingURLQuery();
}

void ObDeepLinkParser::ParsingURLQuery() {
  std::string query = deepLinkURI ? deepLinkURI->query : "";
  if (query.empty()) {
    isVaildAction = false;
    return;
  }
  std::erase(query, '?');
  for (const std::string_view piece : SplitAtAny(query, "&%")) {
    const auto equals = piece.find('=');
    if (equals == piece.npos) {
      LogWarning("The link's query has a piece without a value: \"{}\"", piece);
      return;
    }
    const std::string_view value = SplitAtAny(piece.substr(equals + 1), "=").front();
    if (!diQuerys.try_emplace(std::string(piece.substr(0, equals)), value).second) {
      LogWarning("The link's query names \"{}\" twice", piece.substr(0, equals));
      return;
    }
  }
}

}  // namespace framework
