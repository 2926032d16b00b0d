/*
 * SDL events are turned into app input here. Mouse events go to the simulated fingers of the mouse
 * member, while touches, keys and typed text go straight to the input. Positions pass through one
 * conversion, from fractions of the window to pixels of the screen inside it.
 */
#include "engine/window/devices.h"

#include "engine/input/input.h"
#include "engine/screen.h"

namespace engine {

void Devices::Handle(const SDL_Event& event, Vec2 windowSize, const Rect& screenInWindow) {
  const auto onScreen = [&](Vec2 fractionOfWindow) {
    const Vec2 fraction = screenInWindow.FractionOf(fractionOfWindow);
    // SDL counts from the top and the app from the bottom: a point a quarter down a screen 1000
    // pixels high lands at 750.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen().Size());
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // The half moves the point to the middle of its pixel. Touches below need no division, as
      // SDL gives them as fractions already.
      mouse_.MoveTo(onScreen((Vec2(event.motion.x, event.motion.y) + 0.5f) / windowSize));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Moves first, so that the press or release happens where the click was.
      mouse_.MoveTo(onScreen((Vec2(event.button.x, event.button.y) + 0.5f) / windowSize));
      HandleButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      mouse_.Roll(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      Input().Press(event.tfinger.fingerId, onScreen({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_FINGERMOTION:
      Input().Move(event.tfinger.fingerId, onScreen({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_FINGERUP:
      Input().Release(event.tfinger.fingerId);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input().Type(event.text.text);
      break;
    default:
      break;
  }
}

void Devices::HandleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  event.state == SDL_PRESSED ? mouse_.Press(button) : mouse_.Release(button);
}

void Devices::HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Back answers to the release, which comes once, while the keys below answer to the press and so
  // repeat as long as they are held.
  if (event.state == SDL_RELEASED) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input().Hit(Key::Back);
  } else if (key == SDLK_BACKSPACE) {
    Input().Hit(Key::Backspace);
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    Input().Hit(Key::Enter);
  } else if (key == SDLK_TAB) {
    Input().Hit(Key::Tab);
  }
}

}  // namespace engine
