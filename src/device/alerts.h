#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace device {

struct AlertButton {
  std::string label;
  // May be empty. An alert outlives its scene, so capture a Handle and test it, never `this`.
  std::function<void()> action;
};

struct Alert {
  std::string title;
  std::string message;
  AlertButton ok;
  // The back key dismisses an alert that has this second button. One without it waits for its button.
  std::optional<AlertButton> cancel;
  // Runs in place of either button's action when the alert is dismissed.
  std::function<void()> dismissed;
};

// Shows the alert above every scene, after those that are waiting. The app goes on meanwhile.
void ShowAlert(Alert alert);

class AlertView : public engine::Component {
 public:
  static constexpr auto path = "Device/Alert";

  engine::Handle<engine::Modal> backdrop;
  // Holds the title, and is hidden with it.
  engine::Handle<engine::Object> heading;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  // Each has its caption in the child "label".
  engine::Handle<engine::Button> okButton;
  engine::Handle<engine::Button> cancelButton;

  void Present(const Alert& alert);

 private:
  void Bind(engine::Button& button, const AlertButton& meaning);
  void Close(const std::function<void()>& action);
};

}  // namespace device
