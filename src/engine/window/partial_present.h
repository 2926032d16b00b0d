#pragma once

#include <functional>

#include "engine/window/sdl.h"

namespace engine {

// Puts one rectangle of the window's back buffer on screen, given in output pixels from the bottom left, and
// leaves the rest of the screen as it is. The renderer's drawing must have been sent to the driver before.
// False when it showed nothing, and the whole frame needs presenting.
using ShowPart = std::function<bool(const SDL_Rect& fromBottom)>;

// Empty unless the driver offers a way: SDL's OpenGL renderer on X11, with the GLX_MESA_copy_sub_buffer
// extension. A swap puts the whole window on screen, which with a software driver costs as much again as
// drawing what changed.
[[nodiscard]] ShowPart FindPartialPresent(SDL_Renderer* renderer);

}  // namespace engine
