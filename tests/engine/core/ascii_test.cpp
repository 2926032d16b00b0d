#include "engine/core/ascii.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Bytes past ASCII are parts of UTF-8 letters, which a locale's own case tables could otherwise change.
TEST(Ascii, ChangesOnlyTheLettersAToZ) {
  EXPECT_EQ(AsciiLowered("KO-kr_Ü 9@[`{"), "ko-kr_Ü 9@[`{");
  EXPECT_EQ(AsciiUppered("ko-KR_ü 9@[`{"), "KO-KR_ü 9@[`{");
  EXPECT_EQ(AsciiLowered("\xC0\xDA\xE0"), "\xC0\xDA\xE0");
  EXPECT_TRUE(EqualsIgnoringAsciiCase("AliceBlue", "aliceblue"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Ü", "ü"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("blue", "blues"));
}

}  // namespace
}  // namespace engine
