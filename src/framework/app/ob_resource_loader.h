#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/locale.h"
#include "engine/storage/resources.h"

namespace framework {

// Loads a resource from the folder "res-" + language code beside its path, else from "res-en", else from the
// path itself. Without a language it takes the system's. A resource that is nowhere is logged and gives none.
class ObResourceLoader {
 public:
  using OptionalLanguage = std::optional<engine::SystemLanguage>;

  template <class T>
  [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path, OptionalLanguage language = {}) {
    return LoadFrom<T>(engine::Resources(), std::string(path), language, engine::LogLevel::Info);
  }

  template <class T>
  [[nodiscard]] static std::shared_ptr<T> LoadFormAssetBundle(engine::ResourceBundle& sourceBundle,
                                                              std::string_view path,
                                                              OptionalLanguage language = {}) {
    return LoadFrom<T>(sourceBundle, std::string("assets/resources/").append(path), language,
                       engine::LogLevel::Error);
  }

  // The path of the language's variant if there is one, else of the English variant, whether there is one or
  // not. Without a language, the path itself.
  [[nodiscard]] static std::string CombineResourcePath(std::string_view fullPath, OptionalLanguage language);

 private:
  template <class T>
  static std::shared_ptr<T> LoadFrom(engine::ResourceBundle& bundle, const std::string& path,
                                     OptionalLanguage language, engine::LogLevel levelOfMiss) {
    auto found = bundle.Load<T>(VariantIn(bundle, path, language.value_or(engine::Locale().language)));
    if (!found) found = bundle.Load<T>(path);
    if (!found) engine::WriteLog(levelOfMiss, fmt::format("{0} 이(가) 존재하지 않습니다.", path));
    return found;
  }

  static std::string VariantIn(const engine::ResourceBundle& bundle, std::string_view path,
                               engine::SystemLanguage language);
};

}  // namespace framework
