#pragma once

#include <cstdint>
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

// An opaque picture whose rows run from the top, each pixel 0xAARRGGBB.
struct WindowPixels {
  const std::uint32_t* pixels;
  int width;
  int height;
};

// Puts the part `from` of a picture into the window with its top left at `to`, both in pixels from the top
// left, past the renderer and its back buffer. False when it cannot.
using PutPicture = std::function<bool(const WindowPixels& picture, const SDL_Rect& from, SDL_Point to)>;

// Empty unless the renderer's own frames reach an X11 window as pictures put into it: SDL's OpenGL renderer
// on Mesa's software drivers, in a true-colour window of 32 bits to the pixel. There, putting a picture costs
// a copy where drawing it costs the processor several times as much.
[[nodiscard]] PutPicture FindDirectPut(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace engine
