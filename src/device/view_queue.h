#pragma once

#include <deque>

#include "device/service.h"

namespace device {

// Presents items one after another, each in a view of its own that closes itself.
template <class View, class Item>
class ViewQueue : public engine::Component {
 public:
  void Add(Item item) {
    waiting_.push_back(std::move(item));
    ShowNext();
  }

  [[nodiscard]] const std::deque<Item>& Waiting() const { return waiting_; }

  void Update() override { ShowNext(); }

 protected:
  // While true the next item waits.
  [[nodiscard]] virtual bool IsHeld() const { return false; }

 private:
  void ShowNext() {
    if (shown_ || waiting_.empty() || IsHeld()) return;
    const Item item = std::move(waiting_.front());
    waiting_.pop_front();
    shown_ = OpenView<View>();
    if (shown_) shown_->Present(item);
  }

  std::deque<Item> waiting_;
  engine::Handle<View> shown_;
};

}  // namespace device
