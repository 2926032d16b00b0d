#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "coloring/older/older_names.h"
#include "engine/scene/scene_manager.h"
#include "framework/app/coloring_parameters.h"
#include "support/content_server_fixture.h"

namespace {

using namespace engine;
using namespace testing;
using framework::ColoringParameters;
namespace older = coloring::older;

constexpr auto newer = false;
constexpr auto isOlder = true;

// Takes connections, through the system's backlog, and never says a word.
class SpeechlessHost {
 public:
  SpeechlessHost() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(socket_, any, size), 0);
    EXPECT_EQ(listen(socket_, 128), 0);
    EXPECT_EQ(getsockname(socket_, any, &size), 0);
    port_ = ntohs(address.sin_port);
  }
  SpeechlessHost(const SpeechlessHost&) = delete;
  SpeechlessHost& operator=(const SpeechlessHost&) = delete;
  ~SpeechlessHost() { close(socket_); }

  [[nodiscard]] std::string Host() const { return fmt::format("127.0.0.1:{}", port_); }

 private:
  int socket_;
  int port_ = 0;
};

// Both generations from their title to their real main screen, over the test server's catalogue, which
// fails in the ways a server does while the device is online.
class StartUp : public support::ContentServerJourney {
 protected:
  // The start-up waits two of them in all: once a stall has cost one, what is sound must fit in the other on
  // a busy machine.
  static constexpr double timeout = 3;
  static constexpr std::array apiPaths{languagesPath, bannersPath, homePath, categoriesPath};

  StartUp() { SetTimeout(timeout); }

  // Returns the seconds of real time it took to reach the main screen. `meanwhile` runs once the app is up.
  double Launch(bool older, const std::function<void()>& meanwhile = {}) {
    options.older = older;
    options.firstScene = older ? older::titleScene : ColoringParameters::TitleScene;
    server.TakePaths();
    const auto start = std::chrono::steady_clock::now();
    Relaunch();
    if (meanwhile) meanwhile();
    const std::string main = older ? older::mainScene : ColoringParameters::MainScene;
    EXPECT_TRUE(RunUntil([&main] { return Scenes().CurrentName() == main; }));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Do("wait 0.5");
    return took.count();
  }

  void StallEveryAnswer() {
    for (const char* path : apiPaths) server.Stall(path);
    for (const char* id : {"k1", "k2"}) server.Stall(fmt::format("/api/v1/category/{}", id));
  }

  // Never done, and never so slow that a request gives up: 2.4 kB a second, a poor line.
  void TrickleEveryAnswer(const std::vector<std::string>& categories) {
    using namespace std::chrono_literals;
    for (const char* path : apiPaths) server.Drip(path, 240, 100ms);
    for (const auto& id : categories) server.Drip("/api/v1/category/" + id, 240, 100ms);
  }

  // The home tab shows the catalogue, and the library its categories, with no panel over them.
  void ExpectTheCatalogue() {
    EXPECT_FALSE(IsVisible("noInternetPanel"));
    EXPECT_TRUE(IsVisible("page-c1"));
    Do("tap colorToggleBtn\nwait 0.5");
    EXPECT_FALSE(IsVisible("noInternetPanel"));
    EXPECT_TRUE(IsVisible("category-k1"));
    Do("tap homeToggleBtn\nwait 0.2");
  }

  void ForgetData() {
    Quit();
    std::filesystem::remove_all(config.dataFolder);
  }

  void ExpectThePanelWithItsRetry() {
    EXPECT_TRUE(IsVisible("noInternetPanel"));
    EXPECT_TRUE(IsVisible("retryBtn"));
  }
};

// Each way breaks every answer of the catalogue for the next launch.
class StartUpOverAFailingServer : public StartUp {
 protected:
  void Break(const std::string& how) {
    SetTimeout(timeout);
    if (how == "silent") return StallEveryAnswer();
    if (how == "refusing") {
      ServeFrom("127.0.0.1:1");
    } else if (how == "speechless") {
      ServeFrom(speechless.Host());
    } else if (how == "untrusted") {
      // Its certificate is not among those trusted.
      ServeFrom(server.Host());
    } else if (how == "going offline") {
      // The network goes while the title waits for its first answer.
      server.Stall(languagesPath);
    }
  }

  void ServeFrom(const std::string& host) {
    config.settings = fmt::format(R"({{"contentHost": "{}", "requestTimeoutSeconds": {}}})", host, timeout);
  }

  void Mend() {
    SetTimeout(timeout);
    Publish();
  }

  void LaunchBroken(const std::string& how, bool older) {
    if (how != "going offline") return static_cast<void>(Launch(older));
    Launch(older, [this] {
      EXPECT_TRUE(RunUntil([this] { return std::ranges::count(server.TakePaths(), languagesPath) > 0; }));
      Do("offline");
    });
  }

  static constexpr std::array ways{"silent", "refusing", "speechless", "untrusted", "going offline"};
  const SpeechlessHost speechless;
};

TEST_F(StartUpOverAFailingServer, ALaterLaunchShowsTheCatalogueLastStored) {
  for (const char* how : ways) {
    SCOPED_TRACE(how);
    Mend();
    Launch(newer);
    ExpectTheCatalogue();
    Break(how);
    LaunchBroken(how, newer);
    ExpectTheCatalogue();
  }
}

TEST_F(StartUpOverAFailingServer, WithNothingStoredThePanelOffersARetryThatFetchesTheCatalogue) {
  for (const bool older : {newer, isOlder}) {
    for (const char* how : ways) {
      SCOPED_TRACE(fmt::format("{} {}", older ? "older" : "newer", how));
      ForgetData();
      Break(how);
      LaunchBroken(how, older);
      ExpectThePanelWithItsRetry();
      if (std::string_view(how) != "silent" && std::string_view(how) != "going offline") continue;

      Mend();
      Do("online\ntap retryBtn");
      if (!older) {
        AgreeToTheTerms();
        Do("until scene TestMainScene\nwait 0.5");
      }
      EXPECT_TRUE(RunUntil([] { return IsVisible("page-c1"); }));
      ExpectTheCatalogue();
    }
  }
}

TEST_F(StartUp, TheOlderRetryFetchesWhatAnOfflineStartLacked) {
  Launch(isOlder);
  ExpectTheCatalogue();
  // The older catalogue lives in memory only, so the next start has none.
  Launch(isOlder, [this] { Do("offline"); });
  ExpectThePanelWithItsRetry();
  Do("online\ntap retryBtn");
  EXPECT_TRUE(RunUntil([] { return IsVisible("page-c1"); }));
  ExpectTheCatalogue();
}

// A part says it is done at its first failure, while its other pictures may still be on their way: that is
// no reason to offer a retry.
TEST_F(StartUp, OneBrokenPictureBringsTheOlderMainScreenNoPanel) {
  server.Fail("/k1/c1.png");
  for (const char* held : {"/k1/c2.png", "/k2/c2.png"}) server.Stall(held);
  Launch(isOlder);
  EXPECT_FALSE(IsVisible("noInternetPanel"));
  EXPECT_TRUE(IsVisible("page-c1"));
}

// Thirty categories whose page lists never come would each cost a time-out, one after another, and answers
// that trickle in would hold the title for minutes. What has not come within about two time-outs is left for
// later, and the child goes on with what is stored. The bound leaves room for a busy machine, and is still
// far below the thirty time-outs.
TEST_F(StartUp, ASlowServerCostsTheTitleAboutTwoTimeOutsInAll) {
  constexpr double bound = 15 * timeout;
  std::vector<std::string> categories;
  for (int i = 1; i <= 30; ++i) categories.push_back(fmt::format("k{}", i));
  const auto publishMany = [&] {
    PublishCategories("h1", categories);
    for (const auto& id : categories) PublishPages(id, "h1", {"c1"});
  };
  publishMany();
  Launch(newer);
  ExpectTheCatalogue();

  for (const char* how : {"silent page lists", "trickling"}) {
    SCOPED_TRACE(how);
    if (std::string_view(how) == "trickling") {
      TrickleEveryAnswer(categories);
    } else {
      for (const auto& id : categories) server.Stall("/api/v1/category/" + id);
    }
    EXPECT_LT(Launch(newer), bound);
    ExpectTheCatalogue();
    Publish();
    publishMany();
  }

  // The older screens keep nothing on disk, so the child is offered the retry.
  TrickleEveryAnswer(categories);
  EXPECT_LT(Launch(isOlder), bound);
  ExpectThePanelWithItsRetry();
}

}  // namespace
