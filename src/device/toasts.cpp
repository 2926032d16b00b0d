#include "device/toasts.h"

#include <algorithm>

#include "device/view_queue.h"
#include "engine/scene/clock.h"

namespace device {

using namespace engine;

namespace {

constexpr float shortSeconds = 2;
constexpr float longSeconds = 3.5f;
constexpr float fadeSeconds = 0.2f;

}  // namespace

void ShowToast(std::string text, ToastLength length) {
  auto& queue = Service<ViewQueue<ToastView, Toast>>();
  // A child who drums on a button should not get minutes of the same words.
  if (std::ranges::find(queue.Waiting(), text, &Toast::text) != queue.Waiting().end()) return;
  queue.Add({std::move(text), length});
}

void ToastView::Present(const Toast& toast) {
  message->text = toast.text;
  secondsLeft_ = toast.length == ToastLength::Long ? longSeconds : shortSeconds;
}

void ToastView::Update() {
  secondsLeft_ -= Time().UnscaledDelta();
  bubble->alpha = std::clamp(secondsLeft_ / fadeSeconds, 0.0f, 1.0f);
  if (secondsLeft_ <= 0) CloseView(*this);
}

}  // namespace device
