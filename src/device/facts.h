#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the device can tell about itself. Its language and country are engine::Locale().
namespace device {

[[nodiscard]] std::string OsVersion();
[[nodiscard]] std::string Model();
// Random, made on first use and kept with the app's data; it says nothing about the machine.
[[nodiscard]] std::string UniqueId();

// The bytes that the app may still write to its data folder.
[[nodiscard]] std::uint64_t FreeSpace();
// The pixels at the bottom of the screen that the system keeps for itself.
[[nodiscard]] int NavigationBarHeight();
// The setting "testMode".
[[nodiscard]] bool IsTestMode();

// The link with which the app was opened.
[[nodiscard]] std::optional<std::string> LaunchLink();
void SetLaunchLink(std::string url);

}  // namespace device
