#pragma once

#include <string>
#include <string_view>

#include "device/facts.h"
#include "device/links.h"
#include "engine/storage/locale.h"

namespace framework {

// Questions to the operating system.
struct ObNativeManager {
  // Whether some installed app answers the address, such as "mailto:".
  [[nodiscard]] static bool DetectAppInstalled(std::string_view urlscheme) {
    return device::CanOpenLink(urlscheme);
  }
  static bool DetectAppInstalledAndOpen(std::string_view urlscheme) {
    return DetectAppInstalled(urlscheme) && device::OpenLink(urlscheme);
  }

  // In upper case, such as "KR".
  [[nodiscard]] static std::string GetCountryCodeFromNative() { return engine::Locale().countryCode; }
  [[nodiscard]] static std::string GetLanguageCodeFromNative() { return engine::Locale().languageCode; }
  [[nodiscard]] static std::string GetOsVersion() { return device::OsVersion(); }
};

// Korean law asks for consents and notices that are not needed elsewhere.
[[nodiscard]] inline bool IsInKorea() { return ObNativeManager::GetCountryCodeFromNative() == "KR"; }

}  // namespace framework
