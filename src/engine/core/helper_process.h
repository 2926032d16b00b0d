#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A file in memory that this process and a helper both map.
class SharedFile {
 public:
  // Zeroed. Throws std::system_error.
  explicit SharedFile(std::size_t size);
  // Maps what a helper was handed as this descriptor.
  static SharedFile Open(int descriptor);
  SharedFile(SharedFile&& other) noexcept;
  SharedFile& operator=(SharedFile&&) = delete;
  ~SharedFile();

  [[nodiscard]] int Descriptor() const { return descriptor_; }
  [[nodiscard]] std::span<std::byte> Bytes() const { return {data_, size_}; }

 private:
  SharedFile(int descriptor, std::size_t size);

  int descriptor_;
  std::byte* data_;
  std::size_t size_;
};

struct HelperLimits {
  // Of processor time, which a busy machine does not use up.
  std::chrono::duration<double> work;
  // Of waiting, in case the helper is stuck.
  std::chrono::duration<double> wait;
};

// The helper could not start, died, was stopped at a limit, or exited with other than 0.
class HelperError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A program installed beside this process's own.
[[nodiscard]] std::filesystem::path HelperProgram(std::string_view name);

// Runs a program, for work that nothing could interrupt, such as a library's, with the files as its
// descriptors 3, 4 and so on, and waits for it. It is killed past the limits.
void RunHelper(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               std::span<const SharedFile* const> files, HelperLimits limits);

}  // namespace engine
