#pragma once

#include <functional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"
#include "engine/screen.h"
#include "engine/storage/locale.h"

namespace framework {

struct ColoringUtility {
  enum class DesiredOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

  // Over the whole texture; none for none.
  [[nodiscard]] static engine::SpritePtr ConvertTextureToSprite(engine::TexturePtr tex2d) {
    return engine::MakeSprite(std::move(tex2d));
  }

  // A value outside the enumeration stands for the present orientation.
  static void SetOrientation(DesiredOrientation desiredOrientation);
  [[nodiscard]] static engine::ScreenOrientation ConvertToScreenOrientation(
      DesiredOrientation desiredOrientation);
  // Calls back when the screen has turned, or without that wait after a short moment.
  static engine::Routine ChangeOrientationAsync(DesiredOrientation desiredOrientation,
                                                std::function<void()> complete,
                                                bool needWaitForDeivceRotated);
};

struct ShareUtills {
  // Gives the system language, and returns whether it is Korean.
  static bool GETSystemLanguageType(engine::SystemLanguage& lang) {
    lang = engine::Locale().language;
    return lang == engine::SystemLanguage::Korean;
  }
};

struct ColoringLogging {
  static void Log(std::string_view message) { engine::WriteLog(engine::LogLevel::Info, message); }
  static void LogError(std::string_view message) { engine::WriteLog(engine::LogLevel::Error, message); }
  static void LogWarning(std::string_view message) { engine::WriteLog(engine::LogLevel::Warning, message); }
};

class ObTestModule {
 public:
  ObTestModule() { engine::LogInfo("ObTestModule "); }

  // Logs whether the device is in test mode.
  static void SetupObTest();
};

}  // namespace framework
