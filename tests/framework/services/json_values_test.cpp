/*
 * Checks that IsJsonObject and ParseJsonObject agree on which texts are usable.
 */
#include "framework/services/json_values.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// An object whose deepest container lies so many levels below it.
std::string ObjectWithDepth(std::size_t levels) {
  // The object itself is not counted in levels, so 63 makes 64 nested containers, the deepest that
  // is still usable.
  return R"({"a": )" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(JsonValues, AnObjectIsUsableUpToItsDepthLimitAndNothingElseIs) {
  struct Row {
    std::string text;
    bool usable;
  };
  // At 100000 levels, work that recursed once per level could exhaust the stack. In the raw string
  // of the last row, \xff is four characters, an escape that JSON does not have, and not a single
  // byte.
  for (const auto& [text, usable] : {
           Row{"{}", true},
           Row{R"( {"a": [1, -2, 3.5, true, null, "x"], "b": {"c": {}}} )", true},
           Row{ObjectWithDepth(63), true},
           Row{ObjectWithDepth(64), false},
           Row{ObjectWithDepth(100000), false},
           Row{"[]", false},
           Row{"[{}]", false},
           Row{R"("text")", false},
           Row{"7", false},
           Row{"", false},
           Row{"{} {}", false},
           Row{R"({"a": 1)", false},
           Row{R"({"a": "\xff"})", false},
       }) {
    // Cut short so that a failure does not print the 100000 brackets.
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(IsJsonObject(text), usable);
    // Reading it gives the same answer.
    bool parsed = true;
    try {
      // The value is not needed, as a refusal shows as an exception.
      static_cast<void>(ParseJsonObject(text));
    } catch (const std::exception&) {
      parsed = false;
    }
    EXPECT_EQ(parsed, usable);
  }
}

}  // namespace
}  // namespace framework
