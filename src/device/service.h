#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"

// For the device layer's own use.
namespace device {

// The one component of its kind on the persistent object "Device", added on first use.
template <std::derived_from<engine::Component> T>
T& Service() {
  engine::Object& persistent = engine::Scenes().Persistent();
  engine::Object* host = persistent.Find("Device");
  if (!host) host = &persistent.AddChild("Device");
  T* service = host->Get<T>();
  return service ? *service : host->Add<T>();
}

// Builds one of the device's own screens, which outlive scenes. Its looks are the Template at `View::path`;
// without one there is no screen.
template <std::derived_from<engine::Component> View>
View* OpenView(std::string_view path = View::path) {
  engine::Object* object = engine::Resources().Instantiate(path, engine::Scenes().Persistent());
  return object ? &object->Require<View>() : nullptr;
}

// Out of sight and reach at once, so that a second finger cannot answer a dialog again.
inline void CloseView(engine::Component& view) {
  view.Owner().SetActive(false);
  view.Owner().Destroy();
}

}  // namespace device
