#pragma once

#include <array>
#include <optional>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace framework {

// The one-time notice of the permissions that the app needs and may use. Time stands still until it is
// confirmed. It sits on its canvas.
class ObPermissionNotice : public engine::Component {
 public:
  static constexpr auto path = "PermissionNotice/Prefabs/PermissionCanvas";
  // The preference that is 1 once the notice is confirmed.
  static constexpr auto confirmedKey = "permissionNotice";

  // The rows' pictures, by the bit that stands for each in a mask.
  static constexpr std::array lstPermissionImage{"obpermission_internet", "obpermission_network_state",
                                                 "obpermission_camera", "obpermission_record",
                                                 "obpermission_write_external"};
  static constexpr float rowHeight = 221;

  engine::Handle<engine::Object> contents;
  engine::Handle<engine::Object> requiredList;
  engine::Handle<engine::Object> optionalList;
  engine::Handle<engine::Object> noticeImage;
  engine::Handle<engine::Text> noticeText;
  engine::Handle<engine::Button> button;

  // Gives the list a row for each bit of the mask.
  void SettingPermission(engine::Object& root, int mask);
  void OnClickConfirm();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Present();

  int nRequire = 0;
  int nOptional = 0;
  int nPermissionCount = 0;
  std::optional<float> usualDragThreshold_;
};

}  // namespace framework
