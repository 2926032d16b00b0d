#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
};

// A real HTTPS server on loopback, with a certificate made for the occasion, or a plain HTTP one that stands
// for whoever listens to what travels in clear. A path that has no rule is looked for in the served folder,
// and is otherwise answered with 404. A later rule replaces an earlier one.
class TestServer {
 public:
  enum class Wire { Encrypted, Clear };

  // Each answer that is held back holds one of its threads until its rule changes.
  explicit TestServer(std::size_t threads = 64, Wire wire = Wire::Encrypted);
  ~TestServer();

  // "127.0.0.1:port", and the address of a path that begins with "/".
  [[nodiscard]] std::string Host() const;
  [[nodiscard]] std::string Url(const std::string& path = "") const;
  // For the setting "caFile".
  [[nodiscard]] std::string CertificateFile() const;

  void ServeFolder(const std::filesystem::path& folder);
  void Answer(const std::string& path, std::string body, int status = 200);
  void Fail(const std::string& path) { Answer(path, "", 500); }
  void Redirect(const std::string& path, std::string target);
  // Sends the first half of a promised answer and then nothing, until the path gets another rule.
  void Stall(const std::string& path);
  // Sends bytes without announcing a length for as long as the client reads, up to 256 MiB.
  void SendEndlessly(const std::string& path);
  // Sends that many bytes at each tick, without announcing a length, up to the total.
  void Drip(const std::string& path, std::size_t bytesPerTick, std::chrono::milliseconds tick,
            std::size_t total = std::numeric_limits<std::size_t>::max());
  void ForgetRule(const std::string& path);

  // What has come in since the last call of either, in order.
  std::vector<ReceivedRequest> TakeRequests();
  std::vector<std::string> TakePaths();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
