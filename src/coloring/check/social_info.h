/*
 * Supplies the subject, text and link that ColorCheckUIManager sends along with a picture, with
 * the link's host read from the settings at each call.
 */
#pragma once

#include <string>

#include "engine/storage/settings.h"

namespace coloring {

// What goes along with a shared picture.
struct SocialInfo {
  static constexpr auto SUBJECT = "Coloring";
  static constexpr auto TEXT_EN = "Let's color Pomberry together!🍓";
  static constexpr auto TEXT_KR = "함께 Pomberry 색칠하러 가요!🍓";
  static constexpr int LANGUAGETYPE_KOREAN = 1;
  static constexpr int LANGUAGETYPE_ENGLISH = 0;

  [[nodiscard]] static std::string TARGETURL() {
    return "https://" + engine::Settings().Text("shareLinkHost") + "/1656/10";
  }
  [[nodiscard]] static const char* TextIn(int languageType) {
    // Any value other than LANGUAGETYPE_ENGLISH gets the Korean text.
    return languageType == LANGUAGETYPE_ENGLISH ? TEXT_EN : TEXT_KR;
  }
};

}  // namespace coloring
