/*
 * Serves preferences from memory and writes back only the keys that changed. Reads and changes
 * touch the map alone; a change also notes its key, and Commit passes the noted keys to the file.
 * Save commits at once and lets errors out, while EndFrame logs them and tries again later.
 */
#include "engine/storage/preferences.h"

#include <ranges>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int framesBetweenTries = 60;

}  // namespace

// Relies on file_ being declared before values_, since Open needs the finished file object.
PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : file_(folder / fileName), values_(file_.Open()) {}

PreferenceStore::~PreferenceStore() {
  // Cancels any wait after a failure, so the last changes get one more try.
  framesSinceFailure_ = 0;
  EndFrame();
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  // Setting an equal value costs no write. The type counts too: int 1 over float 1 is a change.
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void PreferenceStore::Save() { Commit(PreferenceFile::Survives::PowerCut); }

void PreferenceStore::SaveOrRevert(const std::function<void()>& change) {
  PreferenceValues before = values_;
  try {
    change();
    Save();
  } catch (...) {
    // The change may have saved some of its steps, so every key is written afresh.
    values_.swap(before);
    // After the swap, before holds the changed values. Keys that the change added exist only
    // there, and must be noted to be deleted from the file.
    for (const auto* values : {&values_, &before}) {
      for (const std::string& key : std::views::keys(*values)) changed_.insert(key);
    }
    throw;
  }
}

// The count is 0 until a commit fails, so changes are tried at once. After a failure the next 59
// calls with changes pending are skipped and the 60th tries again.
void PreferenceStore::EndFrame() {
  if (changed_.empty() || framesSinceFailure_++ % framesBetweenTries != 0) return;
  try {
    Commit(PreferenceFile::Survives::Kill);
  } catch (const std::runtime_error& error) {
    // The count is 1 only on the first failure of a run; retries find 61, 121 and so on, and stay
    // quiet.
    if (framesSinceFailure_ == 1) LogError("{}", error.what());
  }
}

void PreferenceStore::Commit(PreferenceFile::Survives survives) {
  file_.Write(changed_, values_, survives);
  // Reached only if the write succeeded; otherwise the keys stay noted for the next commit.
  changed_.clear();
  framesSinceFailure_ = 0;
}

}  // namespace engine
