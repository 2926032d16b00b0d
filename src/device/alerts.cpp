#include "device/alerts.h"

#include "device/ads.h"
#include "device/view_queue.h"

namespace device {

using namespace engine;

namespace {

void ShowIfAny(Text& label, const std::string& text) {
  label.text = text;
  label.Owner().SetActive(!text.empty());
}

// An alert that comes while a full-screen ad is up waits for it to close, as it would under the ad on a
// phone: over the ad it would take the tap meant for the ad's close button, and the ad would seem to come
// again once the alert was answered.
class AlertQueue final : public ViewQueue<AlertView, Alert> {
 protected:
  [[nodiscard]] bool IsHeld() const override { return IsFullScreenAdShowing(); }
};

}  // namespace

void ShowAlert(Alert alert) { Service<AlertQueue>().Add(std::move(alert)); }

void AlertView::Present(const Alert& alert) {
  ShowIfAny(*title, alert.title);
  if (heading) heading->SetActive(!alert.title.empty());
  ShowIfAny(*message, alert.message);
  Bind(*okButton, alert.ok);
  cancelButton->Owner().SetActive(alert.cancel.has_value());
  if (!alert.cancel) return;
  Bind(*cancelButton, *alert.cancel);
  backdrop->backPressed.Subscribe(*this, [this, action = alert.dismissed] { Close(action); });
}

void AlertView::Bind(Button& button, const AlertButton& meaning) {
  button.Owner().Find("label")->Require<Text>().text = meaning.label;
  button.onClick.Subscribe(*this, [this, action = meaning.action] { Close(action); });
}

void AlertView::Close(const std::function<void()>& action) {
  CloseView(*this);
  if (action) action();
}

}  // namespace device
