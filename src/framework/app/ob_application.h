#pragma once

#include "framework/app/platform_bridge.h"

namespace framework {

// The app object. It holds the platform bridge and does the work of a launch.
class ObApplication final : public SceneSingleton<ObApplication> {
 public:
  static constexpr auto fullName = "Orbelune.Util.ObApplication";
  // The preference with the local time of the first launch, in compactTimePattern.
  static constexpr auto firstOpenTimeKey = "isFirstOpenAppTime";

  // Set as the object wakes, so the first scene may use it from its own start.
  IObApplication* application = nullptr;

  // The start hook.
  static void InitApplication();

  static void InitSDK();
  void AppFirstOpen();
  engine::Routine SettingLocalNotification();
  void SettingLocalNoti();
  // Sends "start_app" once more.
  void SendAndroidAppFirstEvent();

  void Awake() override;
  void Start() override;
};

}  // namespace framework
