/*
 * Runs an engine against a test server that gives out the version file and takes in the log.
 * Settings made from the server's address go into the engine's configuration, so they count from
 * the next launch. Log posts that come back are unpacked into one line of text per event. Taking
 * events empties the server's record of requests, so each event is handed out once.
 */
#include "support/patch_server_fixture.h"

#include <nlohmann/json.hpp>

#include "scenes/device/device_screens.h"

namespace support {

using namespace engine;

// Expects `more` as bare JSON members without outer braces. The comma is added only when there are
// some, since a trailing comma is not valid JSON.
std::string PatchServerSettings(const TestServer& server, const std::string& more) {
  return fmt::format(
      R"({{"versionBase": "{0}/version", "testVersionBase": "{0}/version", "logUrl": "{0}/q.php",
          "caFile": "{1}", "networkCheckHost": "127.0.0.1"{2}{3}}})",
      server.Url(), server.CertificateFile(), more.empty() ? "" : ", ", more);
}

// Replaces the settings as a whole, so members given in an earlier call are gone unless they are
// passed again.
void PatchServerTest::SetSettings(const std::string& more) {
  config.settings = PatchServerSettings(server, more);
}

void PatchServerTest::PublishVersion(const std::string& version, int forceUpdate, const std::string& notice,
                                     const std::string& events) {
  // `events` is JSON text and is parsed here, so malformed text throws before the server's answer
  // changes.
  const nlohmann::ordered_json file = {
      {"app_info", {{"version", version}, {"force_update", forceUpdate}, {"notice", notice}}},
      {"listdata", {{"url", server.Url(listPath)}}},
      {"event", nlohmann::ordered_json::parse(events)},
      {"notice", "A word from the server"},
      {"version", 7}};
  server.Answer(versionPath, file.dump());
}

std::vector<std::string> PatchServerTest::TakeEvents() { return LoggedEvents(server); }

// Takes all requests off the server's record, including those it skips, so a test that also wants
// to see other paths must take them first.
std::vector<std::string> LoggedEvents(TestServer& server) {
  std::vector<std::string> events;
  for (const auto& request : server.TakeRequests()) {
    if (request.path != "/q.php" || !request.body.starts_with("data=")) continue;
    // Cuts off the five characters of "data="; the rest has to be plain JSON.
    const auto batch = nlohmann::ordered_json::parse(request.body.substr(5));
    for (const auto& entry : batch.at("log")) {
      std::string line = entry.at("event");
      for (const auto& member : entry.items()) {
        if (member.key() == "event" || member.key() == "time") continue;
        const auto& value = member.value();
        // Strings go in without quotes and other values as JSON text, so an entry with event "A",
        // n 3 and s "x" becomes "A n=3 s=x".
        line += " " + member.key() + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
      }
      events.push_back(line);
    }
  }
  return events;
}

// Gathers over several rounds, because each TakeEvents() empties the record. Events that do not
// match are dropped and cannot be asked for later.
std::vector<std::string> PatchServerTest::TakeEvents(const std::string& prefix, std::size_t atLeast,
                                                     const std::string& containing) {
  std::vector<std::string> chosen;
  const auto arrive = [&] {
    for (auto& event : TakeEvents()) {
      if (event.starts_with(prefix) && event.find(containing) != std::string::npos) {
        chosen.push_back(std::move(event));
      }
    }
    return chosen.size() >= atLeast;
  };
  // The server hears a batch in real time, which the simulated frames do not wait for. A busy machine, or a
  // sanitized build, can take seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!arrive() && std::chrono::steady_clock::now() < deadline) Frames();
  // Can hold more than `atLeast` if a batch brings more, or fewer if the time ran out, so the
  // caller has to check the count.
  return chosen;
}

std::shared_ptr<Engine> PatchServerTest::Start() {
  auto engine = std::make_shared<Engine>(config);
  scenes::RegisterMessages();
  return engine;
}

}  // namespace support

namespace support {

// Counts real time, as the answers travel over a real socket and not in simulated seconds.
void PatchServerTest::Settle() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) Frames();
}

}  // namespace support
