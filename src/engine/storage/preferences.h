#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace engine {

// Small values that last from one launch to the next. What a frame changes is committed together at its end,
// and from then on survives a kill. Main thread only.
class PreferenceStore {
 public:
  static constexpr std::string_view fileName = "preferences.db";

  explicit PreferenceStore(const std::filesystem::path& folder);
  ~PreferenceStore();

  // A key that is missing, or holds a value of another type, gives the fallback.
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
  [[nodiscard]] bool HasKey(std::string_view key) const { return values_.contains(key); }
  // Whether the file was found damaged at the start and set aside: the values are what could be read of it.
  [[nodiscard]] bool WasSetAside() const { return file_.WasSetAside(); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);

  // Commits now and waits for the disk. If that fails it throws; the values stay and are tried again later.
  void Save();
  // Makes some changes and saves them. If either step throws, every value is put back as it was.
  void SaveOrRevert(const std::function<void()>& change);

  // For the frame loop. A failure is logged, and the commit tried again about once a second.
  void EndFrame();

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, PreferenceValue value);
  void Commit(PreferenceFile::Survives survives);

  PreferenceFile file_;
  PreferenceValues values_;
  PreferenceKeys changed_;
  int framesSinceFailure_ = 0;
};

PreferenceStore& Preferences();

}  // namespace engine
