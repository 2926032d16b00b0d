#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/storage/locale.h"

namespace framework {

// Sizes the text on its object by the system language.
class TextUtility : public engine::Component {
 public:
  int ko_textSize = 30;
  int en_textSize = 24;

  void OnEnable() override;
};

enum class LocResourcesTypes { TEXT, UIIMAGE };

// Puts the text or the image on its object into the system language each time it is enabled.
class UIColoringLocalizationComponets : public engine::Component {
 public:
  LocResourcesTypes m_resourcesTypes = LocResourcesTypes::TEXT;
  std::string m_txtLocKey;
  // "#n" in a translation breaks the line, unless this is set.
  bool disaleNewLine = false;
  // The same, for English only.
  bool isMandaraBtn = false;

  void SetLocalization();
  void OnEnable() override;

 private:
  void LocalizeText();
  void LocalizeImage();

  engine::SystemLanguage m_systemLanguage = engine::SystemLanguage::English;
};

}  // namespace framework
