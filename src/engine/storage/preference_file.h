#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

// The database behind the preferences.
class PreferenceFile {
 public:
  enum class Survives { Kill, PowerCut };

  explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Opens or makes the file. A damaged one is set aside, and what could be read of it goes into a new one.
  // Throws StartupError.
  [[nodiscard]] PreferenceValues Open();

  // Whether Open() found the file damaged and set it aside, so that values may be missing.
  [[nodiscard]] bool WasSetAside() const { return wasSetAside_; }

  // Stores these keys' values, and removes the keys that have none: all of them, or none if it throws.
  void Write(const PreferenceKeys& keys, const PreferenceValues& values, Survives survives);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  void Connect();
  void ReadInto(PreferenceValues& values);
  void Rebuild(const PreferenceValues& salvaged);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Close> database_;
  bool wasSetAside_ = false;
};

}  // namespace engine
