#include "framework/app/ob_application.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "framework/app/app_settings.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/log/ob_log_sender.h"

namespace framework {

using namespace engine;

namespace {

constexpr auto firstOpenKey = "isFirstOpenApp";
constexpr std::array reminderDays{1, 3, 7, 14};

}  // namespace

void ObApplication::InitApplication() { LogInfo("{} is init.", Instance().Owner().name); }

void ObApplication::InitSDK() try {
  MembershipManager::SetupSDK({.Store = static_cast<int>(ObSettingAppInfomation::GetCurrentAndroidPlatform()),
                               .AppCMSID = ObSettingAppInfomation::GetAppId()});
} catch (const std::exception& error) {
  LogError("[Exception] {}", error.what());
}

void ObApplication::AppFirstOpen() try {
  MembershipManager::PerformActionWithFreshTokens();
  StartRoutine(ObLogSender::SendEventLog("start_app"));
  if (Preferences().GetInt(firstOpenKey) != 0) return;

  StartRoutine(ObLogSender::SendEventLog("ubid"));
  StartRoutine(SettingLocalNotification());
  Preferences().SetInt(firstOpenKey, 1);
  Preferences().SetString(firstOpenTimeKey, FormatTime(Time().LocalNow(), compactTimePattern));
  Preferences().Save();
} catch (const std::exception& error) {
  LogInfo("{}", error.what());
}

Routine ObApplication::SettingLocalNotification() {
  SettingLocalNoti();
  co_await NextFrame();
}

void ObApplication::SettingLocalNoti() try {
  const LocalTime now = Time().LocalNow();
  for (int number = 0; const int days : reminderDays) {
    application->AddLocalPush(++number, FormatTime(now + std::chrono::days(days), "%Y%m%d090000"),
                              Translate(fmt::format("local_noti_day{}", days)));
  }
} catch (const std::exception& error) {
  LogInfo("{}", error.what());
  throw std::runtime_error("Faild register local notification");
}

void ObApplication::SendAndroidAppFirstEvent() {
  StartRoutine(ObLogSender::SendEventLog("start_app", EventData()));
}

void ObApplication::Awake() {
  SceneSingleton::Awake();
  application = &ObAndroidApplication::Instance();
}

void ObApplication::Start() {
  InitSDK();
  AppFirstOpen();
}

}  // namespace framework
