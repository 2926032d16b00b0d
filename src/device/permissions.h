#pragma once

#include <functional>
#include <string_view>

namespace device {

namespace permissions {
inline constexpr std::string_view camera = "android.permission.CAMERA";
inline constexpr std::string_view microphone = "android.permission.RECORD_AUDIO";
inline constexpr std::string_view storageRead = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view storageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
}  // namespace permissions

[[nodiscard]] bool IsGranted(std::string_view permission);

// Asks the user with an alert and remembers the answer. A permission that is granted already is answered at
// once, and so, with false, is one that the device does not know.
void RequestPermission(std::string_view permission, std::function<void(bool granted)> done = {});

}  // namespace device
