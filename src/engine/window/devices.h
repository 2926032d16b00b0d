#pragma once

#include <SDL.h>

#include "engine/window/mouse.h"

namespace engine {

// Translates the events of the mouse, the touch screen and the keyboard into the app's input.
class Devices {
 public:
  // The rectangle that the screen takes in the window, as fractions of the window from its top left.
  void Handle(const SDL_Event& event, Vec2 windowSize, const Rect& screenInWindow);
  // Once a frame, after the events.
  void Update() { mouse_.Update(); }

 private:
  void HandleButton(const SDL_MouseButtonEvent& event);
  static void HandleKey(const SDL_KeyboardEvent& event);

  Mouse mouse_;
};

}  // namespace engine
