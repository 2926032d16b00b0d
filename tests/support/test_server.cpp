/*
 * Runs a real HTTP or HTTPS server on loopback whose answers are set path by path. Each request
 * goes to Respond(), which has Receive() record it and copy the matching rule, and then sends a
 * body, an endless stream, a drip or a stalled answer. The test and the server's threads share the
 * rules, the requests and the folder, all guarded by one mutex. Answers that are held back wait on
 * one condition variable, which each change of a rule signals.
 */
#include "support/test_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/c_handle.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace support {
namespace {

using engine::CHandle;

constexpr const char* loopback = "127.0.0.1";

// The library listens with a backlog of five, so the connections of a burst beyond six are dropped and tried
// again a second later, as long as a short time-out. The listening socket is found by its port.
void WidenBacklog(int port) {
  // Each entry is named after an open descriptor of this process, so the name is the number
  // itself.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename());
    int isListening = 0;
    socklen_t size = sizeof isListening;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // Passes over descriptors that are not sockets, for which the first call fails, and sockets
    // that do not listen or have another port. On the one that is left, a second listen() replaces
    // the backlog. The port is stored in network byte order, hence ntohs().
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &isListening, &size) == 0 && isListening &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        address.sin_family == AF_INET && ntohs(address.sin_port) == port) {
      ::listen(fd, 64);
    }
  }
}

// Subject and issuer are the same name and the key signs its own certificate, so a client accepts
// it once it is given this certificate as its authority.
CHandle<X509, X509_free> SelfSignedCertificate(EVP_PKEY* key) {
  CHandle<X509, X509_free> owner(X509_new());
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Valid from an hour ago, so that a slightly slow clock still accepts it, until a day from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1,
                             -1, 0);
  X509_set_issuer_name(certificate, name);
  // A client that connects to an address compares it with the IP entries among the alternative
  // names, so the common name alone would not do.
  const CHandle<X509_EXTENSION, X509_EXTENSION_free> address(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
  X509_add_ext(certificate, address.get(), -1);
  // Signed last, because the signature covers everything set above.
  X509_sign(certificate, key, EVP_sha256());
  return owner;
}

// How one path is answered. Respond() looks at `endless` first, then at `dripBytes`, then at
// `stalls`, and sends `body` only if none of them is set. A non-empty `location` adds its header
// in each case.
struct Rule {
  int status = 200;
  std::string body;
  std::string location;
  bool stalls = false;
  bool endless = false;
  std::size_t dripBytes = 0;
  std::chrono::milliseconds dripTick{};
  std::size_t dripTotal = 0;
};

// What an endless answer sends at most, however long the client keeps reading.
constexpr std::size_t endlessChunk = 64 << 10;
// 4096 chunks of 64 KiB make 256 MiB.
constexpr std::size_t endlessChunks = 4096;

}  // namespace

struct TestServer::State {
  void Set(const std::string& path, Rule rule) {
    const std::scoped_lock lock(mutex);
    rules[path] = std::move(rule);
    // Waiting answers share the condition variable whatever their path, so all of them have to
    // wake and check their own rule.
    changed.notify_all();
  }

  // Records the request before looking for a rule, so that paths answered with 404 show up too.
  // The rule is returned as a copy, since the stored one can change as soon as the lock is
  // released.
  Rule Receive(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(
        {request.method, request.path, request.get_header_value("Content-Type"), request.body});
    if (const auto rule = rules.find(request.path); rule != rules.end()) return rule->second;
    // Joined as text, because the request path begins with a slash and the path operator would
    // drop the folder in front of an absolute path: "/site" and "/a.png" give "/site/a.png".
    const auto file = folder.empty() ? std::nullopt : engine::ReadFile(folder.string() + request.path);
    return file ? Rule{.body = *file} : Rule{.status = 404};
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    const Rule rule = Receive(request);
    response.status = rule.status;
    if (!rule.location.empty()) response.set_header("Location", rule.location);
    if (rule.endless) {
      return response.set_chunked_content_provider("application/octet-stream",
                                                   [](std::size_t offset, auto& sink) {
                                                     // Returning false breaks the transfer off, where
                                                     // sink.done() would complete it.
                                                     if (offset >= endlessChunk * endlessChunks) return false;
                                                     const std::string chunk(endlessChunk, 'x');
                                                     return sink.write(chunk.data(), chunk.size());
                                                   });
    }
    if (rule.dripBytes > 0) return Drip(request.path, rule, response);
    if (!rule.stalls) return response.set_content(rule.body, "application/octet-stream");
    // Promises two bytes and sends one, which leaves the client waiting for the other. The path is
    // copied because the provider runs after this method has returned.
    response.set_content_provider(2, "text/plain", [this, path = request.path](auto, auto, auto& sink) {
      sink.write("{", 1);
      std::unique_lock lock(mutex);
      // contains() is asked first, as rules[path] would add a default rule for a path that has
      // none.
      changed.wait(lock, [&] { return !rules.contains(path) || !rules[path].stalls; });
      return false;
    });
  }

  // Each call of the provider waits one tick and sends one portion: 4 bytes a tick with a total of
  // 10 arrive as 4, 4 and 2. It works on a copy of the rule, so a new rule for the path leaves a
  // running drip as it was, and only removing the rule ends it early.
  void Drip(const std::string& path, const Rule& rule, httplib::Response& response) {
    response.set_chunked_content_provider(
        "application/octet-stream", [this, path, rule](std::size_t sent, auto& sink) {
          if (sent >= rule.dripTotal) {
            sink.done();
            return true;
          }
          std::unique_lock lock(mutex);
          // Gives up at once when the server stops or the rule goes.
          if (changed.wait_for(lock, rule.dripTick, [&] { return !rules.contains(path); })) return false;
          // Released before the write, which a slow client can block; other requests and rule
          // changes need this mutex meanwhile.
          lock.unlock();
          const std::string drop(std::min(rule.dripBytes, rule.dripTotal - sent), 'x');
          return sink.write(drop.data(), drop.size());
        });
  }

  TempFolder certificateFolder;
  CHandle<EVP_PKEY, EVP_PKEY_free> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
  // Has to be declared after the key, since members are initialized in order of declaration and
  // this one is signed with it.
  CHandle<X509, X509_free> certificate = SelfSignedCertificate(key.get());
  std::unique_ptr<httplib::Server> server;
  bool inClear = false;
  int port = 0;

  std::mutex mutex;
  std::condition_variable changed;
  std::filesystem::path folder;
  std::map<std::string, Rule> rules;
  std::vector<ReceivedRequest> requests;
  // Declared last, so that it is destroyed, and thereby joined, before the members its thread
  // uses.
  std::jthread listener;
};

TestServer::TestServer(std::size_t threads, Wire wire) : state_(std::make_unique<State>()) {
  const CHandle<BIO, BIO_free> file(BIO_new_file(CertificateFile().c_str(), "w"));
  PEM_write_bio_X509(file.get(), state_->certificate.get());

  state_->inClear = wire == Wire::Clear;
  state_->server = state_->inClear
                       ? std::make_unique<httplib::Server>()
                       : std::make_unique<httplib::SSLServer>(state_->certificate.get(), state_->key.get());
  auto& server = *state_->server;
  const auto respond = [this](const auto& request, auto& response) { state_->Respond(request, response); };
  server.Get(".*", respond).Post(".*", respond);
  // A connection that is kept alive would hold one of the server's threads, and hold up its end.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // Binding is kept apart from listening, so the port is known, and a failure can be thrown,
  // before the thread starts.
  state_->port = server.bind_to_any_port(loopback);
  if (state_->port < 0) throw std::runtime_error("The test server found no port");
  WidenBacklog(state_->port);
  // listen_after_bind() returns only when the server ends, so it needs a thread of its own. The
  // loop below holds the constructor until the server is up.
  state_->listener = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// The order matters. stop() ends the accepting of connections, clearing the rules releases the
// stalled and dripping answers, and only then can the listener be joined; joined earlier, it could
// wait for an answer that nothing would let go.
TestServer::~TestServer() {
  state_->server->stop();
  {
    const std::scoped_lock lock(state_->mutex);
    state_->rules.clear();
    state_->changed.notify_all();
  }
  state_->listener.join();
}

std::string TestServer::Host() const { return fmt::format("{}:{}", loopback, state_->port); }

std::string TestServer::Url(const std::string& path) const {
  return (state_->inClear ? "http://" : "https://") + Host() + path;
}

std::string TestServer::CertificateFile() const { return state_->certificateFolder / "server.pem"; }

void TestServer::ServeFolder(const std::filesystem::path& folder) {
  const std::scoped_lock lock(state_->mutex);
  state_->folder = folder;
}

// Replaces the whole rule. A request already stalled on the path is let go, but its answer breaks
// off and does not receive the new body; the next request does.
void TestServer::Answer(const std::string& path, std::string body, int status) {
  state_->Set(path, {.status = status, .body = std::move(body)});
}

void TestServer::Redirect(const std::string& path, std::string target) {
  state_->Set(path, {.status = 302, .location = std::move(target)});
}

void TestServer::Stall(const std::string& path) { state_->Set(path, {.stalls = true}); }

void TestServer::SendEndlessly(const std::string& path) { state_->Set(path, {.endless = true}); }

void TestServer::Drip(const std::string& path, std::size_t bytesPerTick, std::chrono::milliseconds tick,
                      std::size_t total) {
  state_->Set(path, {.dripBytes = bytesPerTick, .dripTick = tick, .dripTotal = total});
}

// Later requests for the path fall back to the served folder or to 404, and answers still held
// back on it break off.
void TestServer::ForgetRule(const std::string& path) {
  const std::scoped_lock lock(state_->mutex);
  state_->rules.erase(path);
  state_->changed.notify_all();
}

std::vector<ReceivedRequest> TestServer::TakeRequests() {
  const std::scoped_lock lock(state_->mutex);
  // Reads and empties the record under one lock, so no request is lost or returned twice.
  return std::exchange(state_->requests, {});
}

std::vector<std::string> TestServer::TakePaths() {
  std::vector<std::string> paths;
  for (const auto& request : TakeRequests()) paths.push_back(request.path);
  return paths;
}

}  // namespace support
