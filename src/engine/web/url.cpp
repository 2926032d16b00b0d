/*
 * Addresses are split here into their parts, and percent, form and HTML escapes are decoded.
 * Parsing peels the text from the outside in: scheme, fragment, query, then host and port, and
 * what remains is the path. The decoders walk the text once and copy through whatever they cannot
 * read. Nothing is shared between calls, and the parser leaves escapes in the parts for the caller
 * to decode.
 */
#include "engine/web/url.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "engine/core/ascii.h"

namespace engine {
namespace {

// Cuts the text off at the first `mark` and returns what followed it.
std::string_view CutAt(std::string_view& text, char mark) {
  // With "a?b" and the mark "?", the text becomes "a" and "b" is returned. Without the mark the
  // text stays whole and the result is empty.
  const std::size_t at = text.find(mark);
  if (at == text.npos) return {};
  return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

// The whole text has to be digits: an empty one, a sign, trailing characters or a value too large
// for unsigned gives none.
std::optional<unsigned> Number(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  return value;
}

bool IsScheme(std::string_view text) {
  const auto fits = [](char c) { return g_ascii_isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return !text.empty() && g_ascii_isalpha(text.front()) && std::ranges::all_of(text, fits);
}

bool ReadAuthority(std::string_view authority, Url& url) {
  // Drops a user name and password. The last "@" counts, so one inside the password does not end
  // up in the host.
  if (const std::size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
  // The colons in "[::1]" are part of the host, hence the test for the closing bracket. "[::1]:80"
  // splits at its last colon into "[::1]" and "80".
  if (const std::size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
    url.port = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
  }
  if (authority.starts_with('[') && authority.ends_with(']')) {
    authority = authority.substr(1, authority.size() - 2);
  }
  url.host = AsciiLowered(authority);
  // An unreadable port turns into the largest unsigned and so fails the comparison, as 65536 does.
  // A bracket still in the host here had no partner.
  const bool hasGoodPort = url.port.empty() || Number(url.port, 10).value_or(~0U) <= 0xFFFF;
  return hasGoodPort && url.host.find_first_of(" \\[]") == url.host.npos;
}

// What stands between "&" and ";".
std::optional<gunichar> Entity(std::string_view name) {
  static const std::map<std::string_view, gunichar> named{{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                          {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  if (const auto found = named.find(name); found != named.end()) return found->second;
  if (!name.starts_with('#')) return std::nullopt;
  const bool isHex = name.starts_with("#x") || name.starts_with("#X");
  const auto code = isHex ? Number(name.substr(2), 16) : Number(name.substr(1), 10);
  // Zero, surrogates and values above 0x10FFFF are refused, so "&#0;" stays in the text as it was
  // written.
  return code && *code != 0 && g_unichar_validate(*code) ? code : std::nullopt;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == text.npos || !IsScheme(text.substr(0, colon))) return std::nullopt;
  if (std::ranges::any_of(text, [](char c) { return g_ascii_iscntrl(c); })) return std::nullopt;

  Url url{.scheme = AsciiLowered(text.substr(0, colon))};
  text.remove_prefix(colon + 1);
  // The fragment goes first because it may contain a "?": "a#b?c" has the fragment "b?c" and no
  // query.
  url.fragment = CutAt(text, '#');
  url.query = CutAt(text, '?');
  if (text.starts_with("//")) {
    // Without a slash after the host, the authority runs to the end and the path is empty. An
    // address such as "mailto:a@b" skips this block and is all path.
    const std::size_t pathStart = std::min(text.find('/', 2), text.size());
    if (!ReadAuthority(text.substr(2, pathStart - 2), url)) return std::nullopt;
    text.remove_prefix(pathStart);
  }
  url.path = text;
  return url;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    // A "%" without two hex digits after it is copied alone, and reading goes on at the next
    // character. Decoded bytes are not read again, so "%2541" gives "%41".
    const auto byte = text.size() >= 3 && text.front() == '%' ? Number(text.substr(1, 2), 16) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text.front();
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

std::string UrlDecode(std::string_view text) {
  std::string spaced(text);
  // Has to come before the percent decoding, so that an escaped plus survives: "a+b%2Bc" becomes
  // "a b+c".
  std::ranges::replace(spaced, '+', ' ');
  return PercentDecode(spaced);
}

std::string HtmlDecode(std::string_view text) {
  constexpr std::size_t longestEntity = 12;
  std::string decoded;
  while (!text.empty()) {
    // The semicolon is sought within twelve characters, counting the "&", so a stray "&" does not
    // set off a search through the rest of the text.
    const std::size_t end = text.front() == '&' ? text.substr(0, longestEntity).find(';') : text.npos;
    if (const auto code = end == text.npos ? std::nullopt : Entity(text.substr(1, end - 1))) {
      std::array<char, 6> utf8{};
      decoded.append(utf8.data(), g_unichar_to_utf8(*code, utf8.data()));
      text.remove_prefix(end + 1);
    } else {
      decoded += text.front();
      text.remove_prefix(1);
    }
  }
  return decoded;
}

}  // namespace engine
