#pragma once

#include "engine/ui/selectable.h"

namespace scenes {

// The sound facade with the music and the button sound.
void BuildSoundFacade(engine::Object& object);

// For a control whose own behaviour makes no sound: every press should be heard.
engine::Button& Clicking(engine::Button& button);
engine::Toggle& Clicking(engine::Toggle& toggle);

}  // namespace scenes
