#include "engine/window/partial_present.h"

#include <algorithm>
#include <ranges>
#include <string_view>

// Last, for the X headers define words such as None and Bool.
#include <GL/glx.h>

namespace engine {
namespace {

constexpr std::string_view extension = "GLX_MESA_copy_sub_buffer";

// The GL library is the one SDL loaded, so the functions are looked up through SDL rather than linked.
template <class Function>
Function* Look(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool Lists(std::string_view names, std::string_view name) {
  return std::ranges::any_of(names | std::views::split(' '), [name](auto word) {
    return std::string_view(word.begin(), word.end()) == name;
  });
}

}  // namespace

ShowPart FindPartialPresent(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return {};
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};

  // SDL made its context current with the renderer, and GLX is how it made it unless the context is null.
  auto* currentDisplay = Look<decltype(glXGetCurrentDisplay)>("glXGetCurrentDisplay");
  auto* currentContext = Look<decltype(glXGetCurrentContext)>("glXGetCurrentContext");
  auto* queryContext = Look<decltype(glXQueryContext)>("glXQueryContext");
  auto* queryExtensions = Look<decltype(glXQueryExtensionsString)>("glXQueryExtensionsString");
  auto* currentDrawable = Look<decltype(glXGetCurrentDrawable)>("glXGetCurrentDrawable");
  auto* copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!currentDisplay || !currentContext || !queryContext || !queryExtensions || !currentDrawable || !copy)
    return {};
  Display* display = currentDisplay();
  GLXContext context = currentContext();
  int screen = 0;
  if (!display || !context || queryContext(display, context, GLX_SCREEN, &screen) != Success) return {};
  const char* names = queryExtensions(display, screen);
  if (!names || !Lists(names, extension)) return {};

  return [display, currentDrawable, copy](const SDL_Rect& fromBottom) {
    const GLXDrawable window = currentDrawable();
    if (window == 0) return false;
    // The copy flushes the drawing first, as a swap would.
    copy(display, window, fromBottom.x, fromBottom.y, fromBottom.w, fromBottom.h);
    return true;
  };
}

}  // namespace engine
