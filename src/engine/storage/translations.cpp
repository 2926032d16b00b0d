/*
 * Loads every .json file of a folder into one table at construction and answers lookups from it,
 * falling back to English and then to the key.
 */
#include "engine/storage/translations.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/storage/files.h"

namespace engine {

TranslationTable::TranslationTable(const std::filesystem::path& folder, std::string language)
    : language_(std::move(language)) {
  std::error_code failure;
  for (const auto& file : std::filesystem::directory_iterator(folder, failure)) {
    if (file.path().extension() != ".json") continue;
    try {
      // An unreadable file becomes an empty text, which fails to parse and so is reported as well.
      // Merging keeps the entry already there: a key repeated in a later file is dropped with all
      // its languages.
      texts_.merge(nlohmann::json::parse(ReadFile(file).value_or("")).get<decltype(texts_)>());
    } catch (const nlohmann::json::exception& error) {
      throw StartupError(fmt::format("Cannot read {}: {}", file.path().string(), error.what()));
    }
  }
  // If the folder cannot be opened, the loop has no rounds and the reason is found here.
  if (failure) throw StartupError(fmt::format("Cannot read {}: {}", folder.string(), failure.message()));
}

std::string TranslationTable::Get(std::string_view key, std::string_view language) const {
  if (const auto entry = texts_.find(key); entry != texts_.end()) {
    for (const std::string_view code : {language, std::string_view("en")}) {
      if (const auto text = entry->second.find(code); text != entry->second.end()) return text->second;
    }
  }
  LogWarning("There is no translation of \"{}\"", key);
  return std::string(key);
}

}  // namespace engine
