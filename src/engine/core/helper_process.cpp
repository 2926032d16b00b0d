/*
 * Runs a program as a child process and shares memory with it. The parent fills a SharedFile, and
 * RunHelper hands its descriptor to the child, which maps the same pages through SharedFile::Open.
 * RunHelper then blocks while Await polls the child, and turns each bad ending into a HelperError.
 * Failures in making or mapping the memory are std::system_error instead.
 */
#include "engine/core/helper_process.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

// How often the waiting process looks at the helper: a short job costs at most this much more.
constexpr auto glance = std::chrono::milliseconds(1);
// Descriptors 0 to 2 are the standard streams, which the helper shares with this process.
constexpr int firstHandedDescriptor = 3;

// Reads errno, so nothing that might change it may come between the failed call and this one.
[[noreturn]] void ThrowSystemError(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Processor time of all the helper's threads together. If the clock cannot be read the answer is
// zero, and only the limit on waiting still holds.
Seconds WorkDone(pid_t helper) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(helper, &clock) != 0 || clock_gettime(clock, &used) != 0) return Seconds(0);
  return Seconds(static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9);
}

// The helper's wait status, or none if it was stopped at a limit.
std::optional<int> Await(pid_t helper, HelperLimits limits) {
  const auto started = std::chrono::steady_clock::now();
  for (;;) {
    int status = 0;
    // WNOHANG makes this return 0 at once while the helper runs, so that the limits below get
    // checked.
    const pid_t ended = waitpid(helper, &status, WNOHANG);
    if (ended == helper) return status;
    if (ended < 0 && errno != EINTR) return std::nullopt;
    // With limits of 2 seconds of work and 10 of waiting, a helper that sleeps is killed after 10
    // seconds, but one that keeps two threads busy after about 1.
    if (std::chrono::steady_clock::now() - started > limits.wait || WorkDone(helper) > limits.work) {
      kill(helper, SIGKILL);
      // A killed child stays a zombie until it is waited for. This wait blocks, and starts again
      // if a signal interrupts it.
      while (waitpid(helper, &status, 0) < 0 && errno == EINTR) {
      }
      return std::nullopt;
    }
    std::this_thread::sleep_for(glance);
  }
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

  // The copy loses the original's close-on-exec.
  void Hand(int descriptor, int as) { posix_spawn_file_actions_adddup2(&actions_, descriptor, as); }
  [[nodiscard]] const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

}  // namespace

// At least one byte, since mmap refuses a length of zero and Open takes an empty file for a
// missing one. A size of 0 therefore gives one byte.
SharedFile::SharedFile(std::size_t size)
    : SharedFile(memfd_create("shared", MFD_CLOEXEC), std::max<std::size_t>(size, 1)) {}

SharedFile::SharedFile(int descriptor, std::size_t size)
    : descriptor_(descriptor), data_(nullptr), size_(size) {
  if (descriptor_ < 0) ThrowSystemError("Cannot make a shared file");
  // MAP_SHARED lets each process see what the other writes. Growing the file with ftruncate fills
  // it with zeros.
  void* mapped = ftruncate(descriptor_, static_cast<off_t>(size_)) == 0
                     ? mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor_, 0)
                     : MAP_FAILED;
  if (mapped == MAP_FAILED) {
    // Kept because close may overwrite errno. The destructor does not run when this constructor
    // throws, so the descriptor has to be closed here.
    const int error = errno;
    close(descriptor_);
    throw std::system_error(error, std::generic_category(), "Cannot map a shared file");
  }
  data_ = static_cast<std::byte*>(mapped);
}

SharedFile SharedFile::Open(int descriptor) {
  // The end position is the size. A descriptor that is not open gives -1 and is refused along with
  // an empty file.
  const off_t size = lseek(descriptor, 0, SEEK_END);
  if (size <= 0) throw std::system_error(EINVAL, std::generic_category(), "No shared file was handed over");
  return {descriptor, static_cast<std::size_t>(size)};
}

// The source is left with -1 and null, so its destructor neither unmaps nor closes what has moved
// here.
SharedFile::SharedFile(SharedFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      data_(std::exchange(other.data_, nullptr)),
      size_(other.size_) {}

SharedFile::~SharedFile() {
  if (data_) munmap(data_, size_);
  if (descriptor_ >= 0) close(descriptor_);
}

std::filesystem::path HelperProgram(std::string_view name) {
  std::error_code error;
  // If the link cannot be read, the path is empty and the result is just the name.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return self.parent_path() / name;
}

void RunHelper(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               std::span<const SharedFile* const> files, HelperLimits limits) {
  SpawnActions actions;
  for (std::size_t i = 0; i < files.size(); ++i) {
    actions.Hand(files[i]->Descriptor(), firstHandedDescriptor + static_cast<int>(i));
  }
  // The pointers borrow from the program path and the arguments, which outlive the call. The path
  // itself is argv[0], and a null pointer must end the list.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t helper = 0;
  // posix_spawn returns its error number rather than setting errno.
  if (const int failure =
          posix_spawn(&helper, program.c_str(), actions.Get(), nullptr, argv.data(), environ)) {
    throw HelperError(fmt::format("Cannot run {}: {}", program.string(), std::strerror(failure)));
  }
  const std::optional<int> status = Await(helper, limits);
  if (!status)
    throw HelperError(fmt::format("{} took too long and was stopped", program.filename().string()));
  // An exit status means something only after a normal exit, so death by a signal is ruled out
  // first.
  if (WIFSIGNALED(*status)) {
    throw HelperError(fmt::format("{} died of signal {}", program.filename().string(), WTERMSIG(*status)));
  }
  if (WEXITSTATUS(*status) != 0) {
    throw HelperError(
        fmt::format("{} failed with status {}", program.filename().string(), WEXITSTATUS(*status)));
  }
}

}  // namespace engine
