/*
 * Checks the addresses built by two parallel sets of functions, ServerURL and ServerURLs, against
 * the same expected text. Both take their hosts from the settings given by the fixture. Each set
 * has its own switch between the live and the test host, so moving one must leave the other where
 * it was.
 */
#include "content/server/server_url.h"

#include "support/engine_fixture.h"

namespace content {
namespace {

class ServerAddresses : public support::EngineTest {
 protected:
  // Runs before the test body, so both hosts are set by the time the first address is built.
  ServerAddresses() {
    config.settings = R"({"contentHost": "live.example", "testContentHost": "test.example"})";
  }
};

TEST_F(ServerAddresses, BothGenerationsAskTheLiveHostTheSameWay) {
  // The addresses are built as the table is filled, and all expect the live host, so both switches
  // must be off at this point. An empty language keeps the trailing slash.
  const struct {
    std::string newer, older, expected;
  } rows[] = {
      {ServerURL::GetSupportedLanguageURL(), ServerURLs::GetSupportLanguageURL(),
       "https://live.example/api/v1/supported-languages"},
      {ServerURL::GetBannerURL("ko"), ServerURLs::GetBannerInfoURL("ko"),
       "https://live.example/api/v1/main-banner/ko"},
      {ServerURL::GetBannerURL(""), ServerURLs::GetBannerInfoURL(""),
       "https://live.example/api/v1/main-banner/"},
      {ServerURL::GetHomeContentURL("en"), ServerURLs::GetHomeContentList("en"),
       "https://live.example/api/v2/collections/en"},
      {ServerURL::GetCategoryListURL("en"), ServerURLs::GetCategoryListURL("en"),
       "https://live.example/api/v1/categories/en"},
      {ServerURL::GetCategoryContentListURL("k3"), ServerURLs::GetCategoryContentListURL("k3"),
       "https://live.example/api/v1/category/k3"},
      {ServerURL::GetContentDetailInfoURL("c7"), ServerURLs::GetContentDetailedInfoURL("c7"),
       "https://live.example/api/v1/content/c7"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.newer, row.expected);
    EXPECT_EQ(row.older, row.expected);
  }
}

TEST_F(ServerAddresses, EachGenerationHasItsOwnTestSwitch) {
  *ServerURL::isTest = true;
  // The switch changes the host only; the path stays the same. The other set must still give the
  // live host.
  EXPECT_EQ(ServerURL::GetHomeContentURL("en"), "https://test.example/api/v2/collections/en");
  EXPECT_EQ(ServerURLs::GetHomeContentList("en"), "https://live.example/api/v2/collections/en");

  *ServerURL::isTest = false;
  *ServerURLs::isTest = true;
  // Now the roles are swapped, which also shows that turning a switch off brings the live host
  // back.
  EXPECT_EQ(ServerURL::GetCategoryContentListURL("k3"), "https://live.example/api/v1/category/k3");
  EXPECT_EQ(ServerURLs::GetCategoryContentListURL("k3"), "https://test.example/api/v1/category/k3");
}

}  // namespace
}  // namespace content
