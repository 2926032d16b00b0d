#pragma once

#include "engine/ui/selectable.h"

namespace device {

// A screen of the device's own that its close button and the back key dismiss.
class Sheet : public engine::Component {
 public:
  engine::Handle<engine::Modal> backdrop;
  engine::Handle<engine::Button> closeButton;

  // Raised once, however the sheet was closed.
  engine::Event<> closed;

  void Close();
  void Awake() override;
};

}  // namespace device
