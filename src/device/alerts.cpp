#include "device/alerts.h"

#include "device/view_queue.h"

namespace device {

using namespace engine;

namespace {

void ShowIfAny(Text& label, const std::string& text) {
  label.text = text;
  label.Owner().SetActive(!text.empty());
}

}  // namespace

void ShowAlert(Alert alert) { Service<ViewQueue<AlertView, Alert>>().Add(std::move(alert)); }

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
