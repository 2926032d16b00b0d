#pragma once

#include <filesystem>

namespace support {

// A fresh folder that is removed, with all it holds, at the end of its scope.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

// A file of tests/fixtures.
[[nodiscard]] std::filesystem::path Fixture(const std::filesystem::path& name);

}  // namespace support
