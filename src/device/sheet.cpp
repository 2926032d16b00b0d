/*
 * Lets the close button and the back key dismiss a sheet through the same Close.
 */
#include "device/sheet.h"

#include "device/service.h"

namespace device {

void Sheet::Close() {
  // CloseView makes the owner inactive, so a second call stops here.
  if (!Owner().IsActive()) return;
  CloseView(*this);
  closed.Raise();
}

void Sheet::Awake() {
  backdrop->backPressed.Subscribe(*this, &Sheet::Close);
  closeButton->onClick.Subscribe(*this, &Sheet::Close);
}

}  // namespace device
