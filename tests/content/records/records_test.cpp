/*
 * Tests how record text from the server becomes record values and back, how a cached page is built
 * from its sources, and which ids are accepted. Parsing works at two levels: a malformed top level
 * gives no value at all, while a malformed element is dropped and its neighbours stay. The id
 * checks come in two strengths, and the page check refuses some names that the general one lets
 * through.
 */
#include <gtest/gtest.h>

#include <climits>

#include "content/cache/cache_entries.h"
#include "content/records/coloring_content_cache.h"
#include "content/records/record_json.h"
#include "content/records/server_ids.h"

namespace content {
namespace {

TEST(RecordJson, WritesBackWhatTheServerSentInTheSameOrder) {
  // The first argument only lets the compiler deduce Record; its value is unused. Text must match
  // byte for byte, so key order and spacing count, and a failed parse throws from value().
  const auto expectRoundTrip = []<class Record>(Record, const std::string& text) {
    EXPECT_EQ(RecordJson<Record>::Compact(RecordJson<Record>::Parse(text).value()), text);
  };
  expectRoundTrip(
      MainBanner(),
      R"({"hash":"h","banners":[{"id":"b","order":2,"image":"i","hasClickAction":true,)"
      R"("clickActionOpenLink":"l","clickActionOpenCategoryCode":"k","clickActionOpenApp":)"
      R"({"ios":{"urlScheme":"s","actionUrl":"a"},"android":{"urlScheme":"t","actionUrl":"u"}}}]})");
  expectRoundTrip(HomeContent(), R"({"hash":"h","data":[{"id":"c","thumbnail":"t","order":1,"badge":"hot",)"
                                 R"("is_free":true,"is_new":true,"is_daily":true}]})");
  expectRoundTrip(CategoryFilter(), R"({"hash":"h","categories":[{"id":"k","img":"i","img_pressed":"p",)"
                                    R"("title":"동물","order":1,"is_all":true,"is_free":true}]})");
  expectRoundTrip(SVGContent(), R"({"hash":"h","data":{"id":"c","svg":"s","is_free":true,"is_new":true}})");
}

TEST(RecordJson, DefaultsWhatIsLeftOutAndRefusesWhatIsMalformed) {
  using Json = RecordJson<CategoryContent>;
  // An unknown key is ignored, a null thumbnail reads like one left out, and the missing hash is
  // no error.
  const auto sparse = Json::Parse(R"({"later": [1], "contents": [{"id": "c", "thumbnail": null}]})");
  EXPECT_EQ(sparse.value().contents, std::vector{ColoringContent{.id = "c"}});

  // Wrong types at the top level refuse the whole answer, such as a number for the hash or an
  // object where the list belongs.
  for (const char* text : {"", "<html>", "null", "[]", R"({"hash": 1})", R"({"contents": {}})"}) {
    EXPECT_FALSE(Json::Parse(text)) << text;
  }
}

TEST(RecordJson, AnElementThatCannotBeReadCostsOnlyItself) {
  // The bad elements are not objects, hold a field of the wrong type, or hold a number just
  // outside a limit: 2147483648 is INT_MAX + 1, and 1e400 is too large even for a double.
  for (const std::string bad : {"1", R"("c")", R"({"order": 2147483648})", R"({"order": 1e400})",
                                R"({"order": 18446744073709551616})", R"({"order": -2147483649})",
                                R"({"order": 9223372036854775808})", R"({"order": "1"})", R"({"id": 7})"}) {
    SCOPED_TRACE(bad);
    // The first thumbnail holds an escaped quote and then text that looks like a number too large
    // to read. It has to come back as plain text, whatever is done about such numbers elsewhere.
    const auto answer = RecordJson<HomeContent>::Parse(
        R"({"hash": "h", "data": [{"id": "a", "thumbnail": "\" 1e999", "order": -2147483648}, )" + bad +
        R"(, {"id": "b", "order": 2147483647}]})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->hash, "h");
    // Asserted, because front() and back() on an empty list are undefined. Two of three elements
    // remain, and their orders are the exact limits of int.
    ASSERT_EQ(answer->data.size(), 2U);
    EXPECT_EQ(answer->data.front().thumbnail, "\" 1e999");
    EXPECT_EQ(answer->data.front().order, INT_MIN);
    EXPECT_EQ(answer->data.back().order, INT_MAX);
  }
}

TEST(ColoringContentCache, TakesItsFieldsFromAHomePageOrABareId) {
  // The badge "hot" has no counterpart in ColoringContent, so the flags after it must not shift. A
  // bare id gives a page that is free and otherwise empty.
  const HomeContentCache home({"c1", "t", 3, "hot", false, true, false}, nullptr);
  EXPECT_EQ(ColoringContentCache(home), (ColoringContent{"c1", "t", 3, false, true, false}));
  EXPECT_EQ(ColoringContentCache("c1"), (ColoringContent{"c1", "", 0, true, false, false}));
}

TEST(ServerIds, RefusesThoseThatCouldReachOtherFilesAddressesOrKeys) {
  // The length in {"a\0b", 3} keeps the zero byte inside the string; without it the id would end
  // after "a" and be acceptable.
  for (const std::string& id : std::vector<std::string>{"",
                                                        ".",
                                                        "..",
                                                        "a/b",
                                                        "a\\b",
                                                        "a?b",
                                                        "a#b",
                                                        "a\n",
                                                        {"a\0b", 3},
                                                        "%2e%2e",
                                                        "a%2Fb",
                                                        std::string(300, 'a')}) {
    // Both checks have to refuse, since one acceptance makes the condition true.
    EXPECT_FALSE(IsSafeId(id) || IsSafePageId(id)) << id;
  }
  // Valid as ids in general but not for pages: "storedImages" and "Language" are also preference
  // keys, and a saved work is named like "240105143012.jpg".
  for (const char* id :
       {"storedImages", "Language", "policy_agree", "240105143012.jpg", "a_b_index", "device.signedIn"}) {
    EXPECT_TRUE(IsSafeId(id) && !IsSafePageId(id)) << id;
  }
  // Near misses that must pass: the digits without the ending, the ending without the digits, a
  // lower-case "language", and a percent sign with nothing after it.
  for (const char* id : {"c7", "240105143012", "cat.jpg", "고양이 1", "100%", "language"}) {
    EXPECT_TRUE(IsSafePageId(id)) << id;
  }
}

}  // namespace
}  // namespace content
