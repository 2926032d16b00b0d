#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// Texts from translations and servers write a line break as a backslash and an "n".
[[nodiscard]] std::string WithLineBreaks(std::string text);

struct ToastHelper {
  static void ShowToast(std::string toastMsg, bool isLong);
};

// The device's alerts and toasts. An alert has a second button only if that button has an action. It outlives
// its scene, so an action captures a Handle and tests it, never `this`.
struct ObNativePopupController {
  using Action = std::function<void()>;

  static void ShowPopup(std::string desc_title, std::string desc_msg, std::string desc_btnOk,
                        std::string desc_btnCancel, Action desc_okAction, Action desc_cancelAction = {});
  // A button without a text of its own gets the usual one.
  static void ShowPopupCustom(std::string title, std::string msg, std::optional<std::string> okText,
                              std::optional<std::string> cancleText, Action ok, Action cancel = {});
  // By translation keys. A button without an action has no text.
  static void ShowPopupNormal(std::string_view titleKey, std::string_view msgKey, Action ok,
                              Action cancel = {});

  static void ShowToast(std::string msg, bool isLong) { ToastHelper::ShowToast(std::move(msg), isLong); }

  // Only in Korea.
  static void ShowPermissionNotice();
};

}  // namespace framework
