/*
 * Sends real requests through the web client, both to test servers started by the tests and to the
 * bundled site that is read from the asset folder. The fixture's constructor puts the server's
 * certificate file and the time limits into config.settings. Tests that change the settings or the
 * asset folder relaunch before they ask for anything. Most results are awaited to their end, and
 * what the server recorded then shows which requests really reached it.
 */
#include "engine/web/web.h"

#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace engine {
namespace {

using testing::IsEmpty;

class WebTest : public support::EngineTest {
 protected:
  WebTest() { Trust(server.CertificateFile()); }

  void Trust(const std::string& caFile, double timeout = 15, double deadline = 300) {
    // The doubled braces come out of fmt::format as single ones, which makes the result a JSON
    // object. caFile goes in unescaped, so it must hold no quote or backslash.
    config.settings =
        fmt::format(R"({{"caFile": "{}", "requestTimeoutSeconds": {}, "requestDeadlineSeconds": {}}})",
                    caFile, timeout, deadline);
  }

  // Relaunches with assets whose site holds one file, and a secret beside the site.
  void UseSmallSite() {
    const auto assets = folder / "assets";
    WriteFile(assets / "site/a b/hello", "hello");
    WriteFile(assets / "secret", "secret");
    // The copy reads the old asset folder, so it has to come before config.assetFolder is pointed
    // at the new one.
    std::filesystem::copy_file(config.assetFolder / "settings.json", assets / "settings.json");
    std::filesystem::create_directory(assets / "translations");
    config.assetFolder = assets;
    Relaunch();
  }

  Response Get(std::string url) { return Await(Web().Get(std::move(url))); }

  support::TestServer server;
};

TEST_F(WebTest, GetsAndPostsOverHttps) {
  server.Redirect("/moved", server.Url("/new"));
  // The length is given because a string made from the bare literal would end at the zero byte and
  // hold only "a".
  server.Answer("/new", std::string("a\0b", 3));
  EXPECT_EQ(Get(server.Url("/moved")).body, std::string("a\0b", 3));

  server.Answer("/event log", "");
  EXPECT_EQ(Await(Web().Post(server.Url("/event log"), "text/x-test", "data={\"a\": 1}")).status, 200);
  EXPECT_THAT(server.TakeRequests().back(),
              testing::FieldsAre("POST", "/event log", "text/x-test", "data={\"a\": 1}"));
}

TEST_F(WebTest, RefusesACertificateThatIsNotTrustedOrNamesAnotherHost) {
  server.Answer("/", "hello");
  // Keeps the port, from the colon on, and changes only the host name. The certificate is still
  // the configured one, so the name alone makes this fail.
  EXPECT_FALSE(Get("https://localhost" + server.Host().substr(server.Host().find(':'))).Succeeded());
  Trust("");
  Relaunch();
  EXPECT_FALSE(Get(server.Url("/")).Succeeded());
  // Neither attempt got as far as a request, so the server has no path on record.
  EXPECT_THAT(server.TakePaths(), IsEmpty());
}

TEST_F(WebTest, ReportsEveryKindOfFailure) {
  const std::string file = "file://" + server.CertificateFile();
  server.Fail("/broken");
  server.Redirect("/to-file", file);
  server.Redirect("/to-ftp", "ftp://127.0.0.1:1/list");
  server.Redirect("/loop", server.Url("/loop"));
  server.Stall("/stall");
  // One byte more than the limit of 100 that is passed to Get below.
  server.Answer("/long", std::string(101, 'x'));
  server.SendEndlessly("/endless");
  Trust(server.CertificateFile(), 0.5);
  Relaunch();

  for (const auto& url :
       {server.Url("/broken"), server.Url("/to-file"), server.Url("/to-ftp"), server.Url("/loop"),
        server.Url("/stall"), server.Url("/long"), server.Url("/endless"), file, std::string("no address")}) {
    const Response response = Await(Web().Get(url, 100));
    EXPECT_FALSE(response.Succeeded()) << url;
    EXPECT_EQ(response.body, "") << url;
    // Only the stalled address may count as timed out. The endless one runs into its size limit
    // first, and the others fail for reasons of their own.
    EXPECT_EQ(response.timedOut, url == server.Url("/stall")) << url;
  }
  // Without a limit of its own a request still stops at the default one.
  const Response endless = Await(Web().Get(server.Url("/endless")));
  EXPECT_THAT(endless.error, testing::HasSubstr("too large"));
  EXPECT_EQ(endless.body, "");
}

TEST_F(WebTest, WhatIsAskedOverHttpsIsNeverSentOrAnsweredInClear) {
  support::TestServer listener(4, support::TestServer::Wire::Clear);
  listener.Answer("/log", "");
  listener.Answer("/list", "in clear");
  listener.Redirect("/back", server.Url("/sealed"));
  server.Answer("/sealed", "sealed");
  // Both sealed addresses lead to the listener that speaks in clear, so following either redirect
  // would leave a request there.
  for (const char* path : {"/log", "/list"}) server.Redirect(path, listener.Url(path));

  EXPECT_FALSE(Get(server.Url("/list")).Succeeded());
  const Response post = Await(Web().Post(server.Url("/log"), "application/x-www-form-urlencoded", "data=id"));
  EXPECT_FALSE(post.Succeeded());
  // A failed response alone would not be enough, because the posted data could already have gone
  // out in clear. The empty list shows that the listener was never even asked.
  EXPECT_THAT(listener.TakeRequests(), IsEmpty());

  // An address that is plain from the start may still be led to a sealed one, or stay plain.
  EXPECT_EQ(Get(listener.Url("/back")).body, "sealed");
  EXPECT_EQ(Get(listener.Url("/list")).body, "in clear");
}

TEST_F(WebTest, GivesUpAnswersThatTrickleOrNeverEndButWaitsForSteadyOnes) {
  using std::chrono::milliseconds;
  // Each drop comes well within the time-out, but 320 bytes a second would take a day to fill the limit.
  server.Drip("/trickle", 16, milliseconds(50));
  // Fast enough, but it would take a minute to reach the limit.
  server.Drip("/flood", 8 << 10, milliseconds(20));
  // Twice as long as the time-out, at 80 KiB a second.
  server.Drip("/steady", 4 << 10, milliseconds(50), 80 << 10);
  // The time-out is half a second and the deadline two. /steady sends 80 KiB in 20 drops of 4 KiB,
  // 50 ms apart, which takes about one second: longer than the time-out, yet within the deadline.
  Trust(server.CertificateFile(), 0.5, 2);
  Relaunch();

  for (const char* path : {"/trickle", "/flood"}) {
    const auto started = std::chrono::steady_clock::now();
    const Response response = Await(Web().Get(server.Url(path)));
    EXPECT_THAT(response.error, testing::HasSubstr("Timeout")) << path;
    EXPECT_EQ(response.body, "") << path;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << path;
  }
  EXPECT_EQ(Get(server.Url("/steady")).body, std::string(80 << 10, 'x'));
}

TEST_F(WebTest, ShowsProgressAndGivesUpCancelledRequestsForThoseThatWait) {
  server.Stall("/stall");
  Trust(server.CertificateFile(), 1000);
  Relaunch();
  {
    // The requests belong to this block. Leaving it destroys the vector and with it all 20 of them
    // while they are still stalled.
    std::vector<WebRequest> stalled;
    for (int i = 0; i < 20; ++i) stalled.push_back(Web().Send({.url = server.Url("/stall")}));
    EXPECT_TRUE(RunUntil([&] { return stalled.front().Progress() == 0.5f; }));
  }
  // This has to come to an end although 20 stalled requests were started before it. Their time-out
  // of 1000 seconds rules out that they simply ran out.
  EXPECT_FALSE(Get("http://127.0.0.1:1").Succeeded());
}

TEST_F(WebTest, DecodesPicturesAndGivesNoneForRubbish) {
  // The sides differ, so a picture with width and height swapped would be noticed.
  server.Answer("/good", EncodePng(Texture({3, 2}, whitePixel)));
  server.Answer("/bad", "<html>");
  const TexturePtr picture = Await(Web().GetPicture(server.Url("/good")));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), IVec2(3, 2));
  EXPECT_FALSE(Await(Web().GetPicture(server.Url("/bad"))));
  EXPECT_FALSE(Await(Web().GetPicture(server.Url("/missing"))));
}

TEST_F(WebTest, BundledSiteAnswersInALaterFrameAndOnlyFromItsFolder) {
  UseSmallSite();
  const std::string site = "https://bundled.invalid";
  EXPECT_EQ(Get(site + "/a%20b/hello?v=1").body, "hello");
  // The file holds five bytes, one more than the limit of 4, so size limits count for the bundled
  // site as well.
  EXPECT_FALSE(Await(Web().Get(site + "/a b/hello", 4)).Succeeded());

  WebRequest post = Web().Send({.url = site + "/anything", .upload = {{"text/plain", "x"}}});
  // Even an answer from the bundled site must not be there at once; it arrives while the frames
  // below run.
  EXPECT_FALSE(post.IsDone());
  Frames();
  ASSERT_TRUE(post.IsDone());
  // A post is answered with 200 although the site has no file of that name.
  EXPECT_EQ(post.TakeResponse().status, 200);

  // Behind the first slash stands a complete absolute path. Joining such a path to the site folder
  // with the filesystem library's / operator would drop the folder and reach the secret.
  const std::string absolute = "/" + (config.assetFolder / "secret").string();
  for (const char* path :
       {"/../secret", "/%2e%2e%2fsecret", absolute.c_str(), "/a b/hello%00x", "/a b", ""}) {
    EXPECT_EQ(Get(site + path).status, 404) << path;
  }
}

TEST_F(WebTest, BeingOfflineCutsOffTheBundledSiteToo) {
  UseSmallSite();
  // Offline comes first, so the second round also shows that going online again needs no relaunch.
  for (const bool online : {false, true}) {
    Web().SetOffline(!online);
    EXPECT_EQ(Web().IsReachable(), online);
    EXPECT_EQ(Web().Resolves("bundled.invalid"), online);
    EXPECT_EQ(Await(Web().LookUp("bundled.invalid")), online);
    EXPECT_EQ(Await(Web().LookUp("127.0.0.1")), online);
    EXPECT_EQ(Get("https://bundled.invalid/a b/hello").Succeeded(), online);
  }
}

}  // namespace
}  // namespace engine
