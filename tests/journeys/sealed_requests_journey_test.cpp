/*
 * Starts each generation against an HTTPS server whose answers are all redirects to a plain HTTP
 * listener, and passes only if that listener is never asked for anything.
 */
#include "coloring/older/older_names.h"
#include "framework/app/coloring_parameters.h"
#include "support/content_server_fixture.h"

namespace {

using namespace engine;
using namespace testing;
using framework::ColoringParameters;

// A content server that sends every catalogue request, and the event log, on to an address in clear.
class SealedRequests : public support::ContentServerJourney {
 protected:
  SealedRequests() {
    for (const std::string path : {languagesPath, bannersPath, homePath, categoriesPath, "/q.php"})
      server.Redirect(path, listener.Url(path));
    // The certificate file lets the app accept the test server; without it the requests would fail
    // before any redirect, and the listener would stay empty for the wrong reason.
    config.settings = fmt::format(R"({{"contentHost": "{}", "caFile": "{}", "logUrl": "{}"}})", server.Host(),
                                  server.CertificateFile(), server.Url("/q.php"));
  }

  support::TestServer listener{4, support::TestServer::Wire::Clear};
};

TEST_F(SealedRequests, NothingThatBeganOnHttpsGoesOnInClearInEitherGeneration) {
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "older" : "newer");
    options.older = older;
    options.firstScene = older ? coloring::older::titleScene : ColoringParameters::TitleScene;
    // A folder for each generation keeps the second round from starting on what the first one
    // stored.
    config.dataFolder = folder / (older ? "older" : "newer");
    const std::string main = older ? coloring::older::mainScene : ColoringParameters::MainScene;
    Relaunch();
    Scenes().Register(main, [](Object&) {});
    ASSERT_TRUE(RunUntil([&main] { return Scenes().CurrentName() == main; }));
    // Paths are gathered over repeated polls, since the log and the categories may be asked for in
    // different ones. Seeing both shows that redirects were really met, so an empty listener means
    // something.
    std::vector<std::string> asked;
    ASSERT_TRUE(RunUntil([&] {
      for (auto& path : server.TakePaths()) asked.push_back(std::move(path));
      return std::ranges::count(asked, "/q.php") > 0 && std::ranges::count(asked, categoriesPath) > 0;
    }));
    // A followed redirect would reach the listener a little after the server was asked, so it gets
    // a few more frames to show up.
    Frames(10);
    EXPECT_THAT(listener.TakePaths(), IsEmpty());
  }
}

}  // namespace
