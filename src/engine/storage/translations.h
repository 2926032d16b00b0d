#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The texts that users read, by key and language code.
class TranslationTable {
 public:
  // Merges the folder's files, each of the form {"key": {"en": "...", "ko": "..."}}. Throws StartupError.
  TranslationTable(const std::filesystem::path& folder, std::string language);

  // In the user's language.
  [[nodiscard]] std::string Get(std::string_view key) const { return Get(key, language_); }
  // A language that the key lacks gives English. A missing key is logged and gives the key itself.
  [[nodiscard]] std::string Get(std::string_view key, std::string_view language) const;
  [[nodiscard]] std::string AppName() const { return Get("app_name"); }

 private:
  using ByLanguage = std::map<std::string, std::string, std::less<>>;

  std::string language_;
  std::map<std::string, ByLanguage, std::less<>> texts_;
};

const TranslationTable& Translations();

[[nodiscard]] inline std::string Translate(std::string_view key) { return Translations().Get(key); }

}  // namespace engine
