#pragma once

#include <string>

#include "engine/ui/text.h"

namespace device {

enum class ToastLength { Short, Long };

struct Toast {
  std::string text;
  ToastLength length;
};

// Shows the text for a moment above everything else, after the toasts that are waiting. It takes no touches.
void ShowToast(std::string text, ToastLength length = ToastLength::Short);

class ToastView : public engine::Component {
 public:
  static constexpr auto path = "Device/Toast";

  engine::Handle<engine::CanvasGroup> bubble;
  engine::Handle<engine::Text> message;

  void Present(const Toast& toast);
  void Update() override;

 private:
  float secondsLeft_ = 0;
};

}  // namespace device
