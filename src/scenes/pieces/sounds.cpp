/*
 * Fills the sound facade with its clips and subscribes controls to the button sound.
 */
#include "scenes/pieces/sounds.h"

#include "engine/storage/resources.h"
#include "framework/sound/coloring_sound_manager.h"

namespace scenes {

using namespace engine;
using framework::SoundParameter;

void BuildSoundFacade(Object& object) {
  const auto clip = [](const char* name) {
    return Resources().Load<const AudioClip>(std::string("Sound/") + name);
  };
  auto& facade = object.Add<framework::ColoringSoundManager>();
  facade.soundData.m_lstBGM = {clip(SoundParameter::BGM)};
  facade.soundData.m_lstAudioClip = {clip(SoundParameter::ButtonSound)};
}

Button& Clicking(Button& button) {
  button.onClick.Subscribe(button, framework::PlayButtonSound);
  return button;
}

Toggle& Clicking(Toggle& toggle) {
  toggle.onValueChanged.Subscribe(toggle, [&toggle](bool isOn) {
    // Choosing a toggle in a group switches another off, so only the one going on sounds; a toggle
    // without a group sounds both ways.
    if (isOn || !toggle.group) framework::PlayButtonSound();
  });
  return toggle;
}

}  // namespace scenes
