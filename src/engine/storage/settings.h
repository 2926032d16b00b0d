#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The settings of this build: addresses, ids and switches that are fixed for the run. Any thread may read
// them.
class SettingTable {
 public:
  using Value = std::variant<std::string, bool, double>;

  // The file names every key and gives its type; the overlay, JSON text or nothing, changes some values.
  // Throws StartupError.
  SettingTable(const std::filesystem::path& defaultsFile, std::string_view overlay);

  // Each throws std::logic_error when there is no setting of that key and type.
  [[nodiscard]] const std::string& Text(std::string_view key) const;
  [[nodiscard]] bool Flag(std::string_view key) const;
  [[nodiscard]] double Number(std::string_view key) const;

 private:
  template <class T>
  const T& Get(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

const SettingTable& Settings();

}  // namespace engine
