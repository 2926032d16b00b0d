#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute address of any scheme, taken apart but not decoded.
struct Url {
  // None for text without a scheme, with a control character or with a malformed host or port.
  [[nodiscard]] static std::optional<Url> Parse(std::string_view text);

  [[nodiscard]] bool IsWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }

  // Scheme and host are in lower case, and an IPv6 host has lost its brackets.
  std::string scheme;
  std::string host;
  std::string port;
  std::string path;
  // Without the "?" and the "#".
  std::string query;
  std::string fragment;

  bool operator==(const Url&) const = default;
};

// All three leave as it is whatever is not a well-formed escape.
[[nodiscard]] std::string PercentDecode(std::string_view text);
// Also reads "+" as a space, as forms and queries write it.
[[nodiscard]] std::string UrlDecode(std::string_view text);
// Numeric character references, and the named ones of markup's own characters.
[[nodiscard]] std::string HtmlDecode(std::string_view text);

}  // namespace engine
