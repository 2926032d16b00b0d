#pragma once

#include "engine/scene/component.h"

namespace framework {

// Asks once, and only in Korea, for consent to marketing notifications. The answer counts also when it comes
// after the scene has gone.
class PushAgreeDialog : public engine::Component {
 public:
  static constexpr auto pushAgreeKey = "isPushAgree";

  // Neither waits for the answer.
  static void ShowPushDialog() { ShowPushAgreeDialog(); }
  static void ShowPushAgreeDialog();

  static void DialogAction(bool isAgree);
  static void InitOnePush(bool isEnabled);
};

}  // namespace framework
