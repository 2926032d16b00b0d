#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/c_handle.h"

namespace engine {

using SdlTexture = CHandle<SDL_Texture, SDL_DestroyTexture>;

// Passes on what SDL made, or throws its reason for making nothing.
template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
  return made;
}

// Colours are premultiplied by their alpha, so that filtering never darkens an edge.
inline SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace engine
