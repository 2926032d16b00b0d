#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/run_state.h"
#include "engine/storage/locale.h"

namespace framework {

struct LanguageCode {
  // The two letters by which resource folders and the servers know the language; "en" when they do not.
  [[nodiscard]] static std::string GetCode(engine::SystemLanguage language);
};

// The language in which the framework shows content.
class ObLanguageManager {
 public:
  static constexpr auto defaltLanguage = engine::SystemLanguage::English;
  static constexpr std::array usableLanguages{engine::SystemLanguage::Korean,
                                              engine::SystemLanguage::English};

  // The first reading ever chooses it by the system language and stores it.
  [[nodiscard]] static engine::SystemLanguage ContentsLanguage();
  // A language that is not usable is logged and changes nothing.
  static void SetContentsLanguage(engine::SystemLanguage language);

  // Unknown stands for the system language.
  [[nodiscard]] static std::string GetLanguageCode(engine::SystemLanguage language);
  [[nodiscard]] static bool IsUsableLanguage(engine::SystemLanguage language);
  // The system language if it is usable, else the default.
  [[nodiscard]] static engine::SystemLanguage UsableSystemLanguage();

 private:
  static inline engine::RunState<std::optional<engine::SystemLanguage>> contentslLanguage;
};

}  // namespace framework
