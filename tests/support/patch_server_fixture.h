#pragma once

#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace support {

// Settings that make the test server the version file's, the content list's and the log's, laid over `more`.
[[nodiscard]] std::string PatchServerSettings(const TestServer& server, const std::string& more = "");
// The log server's events since the last call, as "NAME" or "NAME KEY=VALUE KEY=VALUE".
[[nodiscard]] std::vector<std::string> LoggedEvents(TestServer& server);

// An engine whose version file, content list and log server are a test server's, with the device's dialogs
// in place so that a test can press their buttons.
class PatchServerTest : public EngineTest {
 protected:
  static constexpr auto versionPath = "/version/pomberry_phone";
  static constexpr auto listPath = "/list_data.json";

  PatchServerTest() {
    server.Answer("/q.php", "");
    SetSettings();
  }

  // Laid over the test server's addresses; takes effect with the next launch.
  void SetSettings(const std::string& more = "");

  // A version file whose content list is listPath.
  void PublishVersion(const std::string& version, int forceUpdate, const std::string& notice,
                      const std::string& events = "[]");

  // The log server's events since the last call, as "NAME" or "NAME KEY=VALUE KEY=VALUE".
  std::vector<std::string> TakeEvents();
  // Those whose name begins so and that contain the given text, waiting a little for as many as that.
  std::vector<std::string> TakeEvents(const std::string& prefix, std::size_t atLeast = 1,
                                      const std::string& containing = "");

  // Lets the app hear the answers to what the server has heard, so that a relaunch does not send it again.
  void Settle();

  TestServer server;

 private:
  std::shared_ptr<engine::Engine> Start() override;
};

}  // namespace support
