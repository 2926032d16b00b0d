#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace framework {

// The settings and account popup, whose groups of buttons follow the signed-in state. It finds its parts by
// their names.
class ObKOVInfoPopup : public engine::Component {
 public:
  // Its looks, for a screen that opens it.
  static constexpr auto path = "Device/AccountPopup";

  // Whoever shows the popup calls this once.
  void SettingPopupInfo();

  void SettingGroup();
  void SettingLabelText();
  void SettingGroupLogin();
  void SettingGroupLogout();
  void SettingGroupWeblink();
  void ChangeStatusLogin();
  // True while the language list is open.
  void ChangeDropdownArrowStatus(bool state);

  void SettingPopupRes() {}
  void SettingLanguage() {}
  void ClosePopup() {}

  void OnApplicationPause(bool paused) override;

 private:
  // Gives the group's button a caption, and this action in place of the one that it had.
  void Bind(const engine::Object& group, const std::string& button, std::string_view label,
            std::string caption, void (*action)());

  engine::Handle<engine::Object> groupLogin;
  engine::Handle<engine::Object> groupLogout;
  engine::Handle<engine::Object> groupLabel;
  engine::Handle<engine::Object> groupWeblink;
  std::map<std::string, engine::Subscription> clicks_;
};

// Sits on the opened language list, and turns the account popup's arrow for as long as that is there.
class DropdownTriggerActive : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override { TurnArrow(true); }
  void OnDestroy() override { TurnArrow(false); }

 private:
  void TurnArrow(bool isOpen) const;

  engine::Handle<ObKOVInfoPopup> infoPopup;
};

}  // namespace framework
