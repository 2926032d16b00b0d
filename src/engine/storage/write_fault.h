#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// For tests: while it lives, chosen writes fail as they would on a full disk. Each file write and each commit
// of the preferences is one write, on whatever thread. One fault exists at a time.
class WriteFault {
 public:
  using Rule = std::function<bool(const std::filesystem::path&)>;

  // Every write fails.
  WriteFault();
  // Only the n-th write from now fails, counted from 1.
  explicit WriteFault(int nth);
  explicit WriteFault(Rule fails);
  WriteFault(const WriteFault&) = delete;
  WriteFault& operator=(const WriteFault&) = delete;
  ~WriteFault();

  // For writers: throws std::system_error if this write is to fail.
  static void Check(const std::filesystem::path& path);
};

// For tests: while it lives, putting a written file in place fails for the chosen files, as a rename on a
// failing disk would. One exists at a time.
class RenameFault {
 public:
  explicit RenameFault(WriteFault::Rule fails);
  RenameFault(const RenameFault&) = delete;
  RenameFault& operator=(const RenameFault&) = delete;
  ~RenameFault();

  // For writers: throws std::system_error if this file is not to be put in place.
  static void Check(const std::filesystem::path& path);
};

}  // namespace engine
