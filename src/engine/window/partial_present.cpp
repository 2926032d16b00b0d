#include "engine/window/partial_present.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>

// Last, for the X headers define words such as None and Bool.
#include <GL/glx.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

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

bool IsOpenGlOnX11(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

// Mesa's software drivers draw into memory of their own and put each frame into the window as an X image.
bool DrawsInSoftware() {
  auto* getString = Look<const GLubyte*(GLenum)>("glGetString");
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  if (!name) return false;
  const std::string_view renderer(name);
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Pixels of 32 bits whose channels lie as in 0xAARRGGBB, which is how the pictures are given. A direct-colour
// window maps them through its colour map as it does the driver's own frames.
bool TakesPixelsAsGiven(Display* display, const XWindowAttributes& window) {
  const Visual* visual = window.visual;
  if (!visual || (visual->c_class != TrueColor && visual->c_class != DirectColor) ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
    return false;
  int count = 0;
  const std::unique_ptr<XPixmapFormatValues, int (*)(void*)> formats(XListPixmapFormats(display, &count),
                                                                     XFree);
  const std::span listed(formats.get(), formats ? static_cast<std::size_t>(count) : 0);
  return std::ranges::any_of(listed, [&window](const XPixmapFormatValues& format) {
    return format.depth == window.depth && format.bits_per_pixel == 32;
  });
}

}  // namespace

PutPicture FindDirectPut(SDL_Window* window, SDL_Renderer* renderer) {
  if (!IsOpenGlOnX11(renderer) || !DrawsInSoftware()) return {};
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  Display* display = system.info.x11.display;
  const ::Window target = system.info.x11.window;
  XWindowAttributes attributes{};
  if (!display || XGetWindowAttributes(display, target, &attributes) == 0) return {};
  if (!TakesPixelsAsGiven(display, attributes)) return {};

  const std::shared_ptr<std::remove_pointer_t<GC>> context(XCreateGC(display, target, 0, nullptr),
                                                           [display](GC gc) { XFreeGC(display, gc); });
  const int depth = attributes.depth;
  return [display, target, context, depth](const WindowPixels& picture, const SDL_Rect& from, SDL_Point to) {
    XImage image{};
    image.width = picture.width;
    image.height = picture.height;
    image.format = ZPixmap;
    // Xlib only reads the pixels.
    image.data = const_cast<char*>(reinterpret_cast<const char*>(picture.pixels));
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = depth;
    image.bytes_per_line = picture.width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = 0xFF0000;
    image.green_mask = 0xFF00;
    image.blue_mask = 0xFF;
    if (XInitImage(&image) == 0) return false;
    XPutImage(display, target, context.get(), &image, from.x, from.y, to.x, to.y,
              static_cast<unsigned>(from.w), static_cast<unsigned>(from.h));
    XFlush(display);
    return true;
  };
}

ShowPart FindPartialPresent(SDL_Renderer* renderer) {
  if (!IsOpenGlOnX11(renderer)) return {};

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
