#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A small file that is changed without waiting for the disk: a worker writes it durably, at the latest while
// the app quits. Reading sees each change at once. A failed write is logged and leaves the old file.
class BackgroundFile {
 public:
  explicit BackgroundFile(std::filesystem::path path);

  [[nodiscard]] const std::filesystem::path& Path() const;
  // None when there is no such file.
  [[nodiscard]] std::optional<std::string> Read() const;
  void Write(std::string bytes) { Change(std::move(bytes)); }
  void Remove() { Change(std::nullopt); }

 private:
  struct State;

  void Change(std::optional<std::string> bytes);

  std::shared_ptr<State> state_;
};

}  // namespace engine
