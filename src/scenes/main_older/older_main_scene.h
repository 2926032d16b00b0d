#pragma once

namespace scenes {

// The older main screen "MainScene" and the templates it makes its buttons and dialog from.
void RegisterOlderMainScene();

}  // namespace scenes
