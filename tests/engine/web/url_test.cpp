/*
 * Checks in tables how an address is split into its parts, which texts are refused as addresses,
 * and what the decoders make of whole and broken escapes.
 */
#include "engine/web/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, TakesAddressesApart) {
  const std::pair<const char*, Url> rows[] = {
      {"HTTPS://Example.com:8443/a/B?x=1?y#top", {"https", "example.com", "8443", "/a/B", "x=1?y", "top"}},
      {"https://trusted.example@other.example", {"https", "other.example"}},
      {"http://[::1]:80/", {"http", "::1", "80", "/"}},
      {"my-app://?action=open", {.scheme = "my-app", .query = "action=open"}},
      {"mailto:a@b.example", {.scheme = "mailto", .path = "a@b.example"}},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(Url::Parse(text), expected) << text;
}

TEST(Url, RefusesWhatIsNoAddress) {
  for (const char* text :
       {"", "example.com", "/a:b", "-x://a", "http://a:99999", "http://a b", "http://a/\n"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

TEST(Url, DecodesEscapesAndLeavesBrokenOnes) {
  // The plus sign stays as it is here and turns into a space only in UrlDecode. A percent sign
  // without two hex digits behind it, as in %zz, %-1 or the last %4, passes through unchanged.
  EXPECT_EQ(PercentDecode("a%20b+%2f%zz%-1%4"), "a b+/%zz%-1%4");
  EXPECT_EQ(UrlDecode("a+b%2B"), "a b+");
  EXPECT_EQ(HtmlDecode("a&amp;b&#38;c&#xAC00;&amp;amp;&x=1;&#xD800;&"), "a&b&c가&amp;&x=1;&#xD800;&");
}

}  // namespace
}  // namespace engine
