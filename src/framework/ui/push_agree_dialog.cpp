/*
 * Settles whether push notifications are on and hands the choice to the application. A stored
 * answer is used directly, users outside Korea count as agreeing, and the others get a popup whose
 * buttons lead to DialogAction. That confirms the choice in a toast, stores it and ends in
 * InitOnePush like the other paths.
 */
#include "framework/ui/push_agree_dialog.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/app/ob_application.h"
#include "framework/app/ob_native_manager.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace framework {

using namespace engine;

void PushAgreeDialog::ShowPushAgreeDialog() {
  if (Preferences().HasKey(pushAgreeKey)) return InitOnePush(Preferences().GetInt(pushAgreeKey) == 1);
  // Nothing is stored here, so the country is checked again on the next call.
  if (!IsInKorea()) return InitOnePush(true);
  ObNativePopupController::ShowPopupCustom(
      "마케팅 정보 수신 동의", "서비스와 관련된 할인 이벤트 안내,\n고객 혜택 정보를 받으시겠습니까?",
      "동의함", "동의안함", [] { DialogAction(true); }, [] { DialogAction(false); });
}

void PushAgreeDialog::DialogAction(bool isAgree) {
  const std::string receipt = fmt::format(
      "{}\n{}의 광고성 정보 알림 수신을 {}하셨습니다.\n(알림 수신은 설정 > 알림에서 변경 가능합니다.)",
      FormatTime(Time().LocalNow(), "%Y.%m.%d"), Translations().Get("app_name", "ko"),
      isAgree ? "동의" : "거부");
  ObNativePopupController::ShowToast(receipt, true);
  // Stored as 1 or 0. Either value makes the key exist, so a refusal also keeps the question from
  // coming back.
  Preferences().SetInt(pushAgreeKey, isAgree);
  Preferences().Save();
  LogInfo("[Debug] push is agree : {}", isAgree ? "True" : "False");
  InitOnePush(isAgree);
}

void PushAgreeDialog::InitOnePush(bool isEnabled) {
  const bool answer = ObApplication::Instance().application->IsPushEnabled(isEnabled);
  LogInfo("[Debug] push is agree init : {}", answer ? "True" : "False");
}

}  // namespace framework
