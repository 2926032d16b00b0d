/*
 * Checks which pairs the parser draws from a link's query, when it calls the link valid, and that
 * text which is no address throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/app/ob_deep_link_parser.h"

namespace framework {
namespace {

using namespace testing;
using Pairs = std::map<std::string, std::string>;

TEST(ObDeepLinkParser, ReadsTheQueryUpToItsFirstFault) {
  struct Row {
    const char* url;
    Pairs pairs;
    bool isValid;
  };
  // The first value of a repeated key wins, and a part without an equals sign is left out. %26
  // separates pairs just as & does, so escaping does not protect it. In a=1%zzb=2 the broken
  // escape ends the value 1 and zzb becomes the next key.
  for (const auto& [url, pairs, isValid] : {
           Row{"pomberry://open?action=loginpopup", {{"action", "loginpopup"}}, true},
           Row{"pomberry://open", {}, false},
           Row{"", {}, false},
           Row{"pomberry://open?a=1&b", {{"a", "1"}}, true},
           Row{"pomberry://open?a=1&a=2", {{"a", "1"}}, true},
           Row{"pomberry://open?a=1&amp;b=2", {{"a", "1"}, {"b", "2"}}, true},
           Row{"pomberry://open?a=1%26b=x%20y", {{"a", "1"}, {"b", "x y"}}, true},
           Row{"pomberry://open?a=1%zzb=2", {{"a", "1"}, {"zzb", "2"}}, true},
       }) {
    SCOPED_TRACE(url);
    const ObDeepLinkParser link(url);
    EXPECT_EQ(link.diQuerys, pairs);
    EXPECT_EQ(link.IsVaildAction(), isValid);
  }
}

TEST(ObDeepLinkParser, RefusesTextThatIsNoAddress) {
  EXPECT_THROW(ObDeepLinkParser("no address at all"), std::invalid_argument);
}

}  // namespace
}  // namespace framework
