/*
 * Builds the device's alerts and toasts, and puts up the permission notice. The custom and the
 * key-based popup only settle the button texts, then both go through ShowPopup, which assembles
 * the alert and decides whether it has a second button.
 */
#include "framework/ui/ob_native_popup_controller.h"

#include "device/alerts.h"
#include "device/toasts.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/translations.h"
#include "framework/app/ob_native_manager.h"
#include "framework/app/ob_resource_loader.h"
#include "framework/ui/ob_permission_notice.h"

namespace framework {

using namespace engine;

namespace {

constexpr auto okKey = "alert_button_ok";
constexpr auto cancelKey = "alert_button_cancel";

std::string TranslateIfAny(std::string_view key) { return key.empty() ? "" : Translate(key); }

}  // namespace

std::string WithLineBreaks(std::string text) {
  // Drops the backslash and turns the "n" that slides into its place into a newline: the four
  // characters a\nb become three. The search resumes at the newline, which cannot match again.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.erase(at, 1)[at] = '\n';
  return text;
}

void ToastHelper::ShowToast(std::string toastMsg, bool isLong) {
  device::ShowToast(std::move(toastMsg), isLong ? device::ToastLength::Long : device::ToastLength::Short);
}

void ObNativePopupController::ShowPopup(std::string desc_title, std::string desc_msg, std::string desc_btnOk,
                                        std::string desc_btnCancel, Action desc_okAction,
                                        Action desc_cancelAction) {
  // The first button is there even without an action; pressing it then only logs.
  const auto onOk = [action = std::move(desc_okAction)] {
    if (action) action();
    LogInfo("OK");
  };
  // Only the message has its written line breaks converted; the title is passed on as it is.
  device::Alert alert{
      std::move(desc_title), WithLineBreaks(std::move(desc_msg)), {std::move(desc_btnOk), onOk}};
  if (desc_cancelAction) alert.cancel = {std::move(desc_btnCancel), std::move(desc_cancelAction)};
  device::ShowAlert(std::move(alert));
}

void ObNativePopupController::ShowPopupCustom(std::string title, std::string msg,
                                              std::optional<std::string> okText,
                                              std::optional<std::string> cancleText, Action ok,
                                              Action cancel) {
  // Only a missing text falls back to the translation; an empty string is kept. Without a cancel
  // action, ShowPopup drops this text.
  const std::string secondText = cancleText.value_or(Translate(cancelKey));
  LogInfo("{}", Translate(cancelKey));
  LogInfo("캔슬 : {}", secondText);
  ShowPopup(std::move(title), std::move(msg), okText.value_or(Translate(okKey)), secondText, std::move(ok),
            std::move(cancel));
}

void ObNativePopupController::ShowPopupNormal(std::string_view titleKey, std::string_view msgKey, Action ok,
                                              Action cancel) {
  // The actions are copied, not moved: the same call also tests them, and the order in which
  // arguments are evaluated is not fixed.
  ShowPopup(TranslateIfAny(titleKey), TranslateIfAny(msgKey), ok ? Translate(okKey) : "",
            cancel ? Translate(cancelKey) : "", ok, cancel);
}

void ObNativePopupController::ShowPermissionNotice() {
  if (!IsInKorea()) return;
  const auto notice = ObResourceLoader::Load<Template>(ObPermissionNotice::path);
  // The notice's own Awake decides whether it is shown or removes itself at once.
  if (notice) notice->Instantiate(Scenes().Current());
}

}  // namespace framework
