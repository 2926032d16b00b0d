/*
 * Opens the SDL window, passes its events on and redraws the canvases only where the picture
 * changed. Window::Parts holds the video system, window, renderer and devices. Draw() fills
 * `next`, compares it with `shown`, swaps the two and presents the difference. Events that may
 * have spoiled what is on the window empty `shown`, so the next Draw() has no earlier picture to
 * rely on.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/application.h"
#include "engine/core/startup_error.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/window/devices.h"
#include "engine/window/renderer.h"

namespace engine {
namespace {

class VideoSystem {
 public:
  // The hints come before SDL_InitSubSystem, which picks the video driver: a driver hint set
  // afterwards would come too late.
  explicit VideoSystem(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen)
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a window nobody reads the quit event that SDL would turn a signal into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::Offscreen ? "1" : "0");
    // Otherwise SDL would report each touch a second time as a made-up mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  }
  // Each successful init is matched by one quit; a copy would quit once too often.
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The GL driver frees little of its own when it is unloaded, and once it is gone the leak checker of a
// sanitized build cannot tell whose those blocks were. There, every library loaded so far stays loaded, so
// that the checker can name the driver and leave it out.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        // RTLD_NOLOAD loads nothing new and only adds the NODELETE flag to a library already
        // present. The main program is listed with an empty name and is skipped.
        if (*library->dlpi_name != 0) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

// The smaller ratio wins, so both sides fit: 720 by 1280 in 1920 by 1080 gives min(2.67, 0.84) =
// 0.84. Neither side of `size` may be zero.
float ScaleToFit(Vec2 size, Vec2 room) { return std::min(room.x / size.x, room.y / size.y); }

SDL_Window* Open(Window::Kind kind, IVec2 size) {
  if (kind == Window::Kind::OnDesktop) {
    // SDL falls back on drawing into nothing, which is right only for someone who asked for it.
    const bool fellBack =
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER");
    if (fellBack) throw std::runtime_error("there is no display");
    constexpr float shareOfDesktop = 0.92f;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
      // Shrinks but never enlarges. With 1920 by 1080 usable, the height may take 993.6, so 720 by
      // 1280 is scaled by 0.776 to about 559 by 994. If the bounds cannot be read, the size stays
      // as asked.
      size = Vec2(size) * std::min(1.0f, ScaleToFit(size, Vec2(desktop.w, desktop.h) * shareOfDesktop));
    }
  }
  // With high DPI allowed, the output can have more pixels than the window has units, so the two
  // sizes are not interchangeable.
  return Checked(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

}  // namespace

struct Window::Parts {
  Parts(Kind kind, IVec2 screenSize) : video(kind), window(Open(kind, screenSize)), renderer(window.get()) {
    // Runs after the renderer is built, so that libraries loaded for it are covered too.
    KeepLibrariesLoaded();
    constexpr int smallestSide = 200;
    SDL_SetWindowMinimumSize(window.get(), smallestSide, smallestSide);
  }

  [[nodiscard]] float Scale() const { return ScaleToFit(Screen().Size(), renderer.OutputSize()); }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    shown = {};  // Whatever happened to the window, it may need drawing again.
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application().SetFocused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application().SetFocused(false);
    // Taken from the window's present flags, not from the kind of event, so any window event
    // brings the pause up to date.
    Application().SetPaused((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0);
  }

  // The order matters: the window needs the video system and the renderer needs the window.
  // Destruction runs in reverse, so SDL video quits after both are gone.
  VideoSystem video;
  CHandle<SDL_Window, SDL_DestroyWindow> window;
  Renderer renderer;
  Devices devices;
  DrawList shown;
  DrawList next;
};

// The function-level try also covers the building of Parts, so a runtime_error from SDL setup
// leaves as a StartupError with its reason.
Window::Window(Kind kind, IVec2 screenSize) try : parts_(std::make_unique<Parts>(kind, screenSize)) {
} catch (const std::runtime_error& error) {
  throw StartupError(std::string("Cannot open a window: ") + error.what());
}

// Defined here because unique_ptr needs the complete Parts to delete it.
Window::~Window() = default;

void Window::Decorate(const std::string& title, const TexturePtr& icon) {
  SDL_SetWindowTitle(parts_->window.get(), title.c_str());
  if (!icon) return;
  std::vector<Rgba> fromTop;
  // Rows are copied from the highest index down, since SDL expects the top row first.
  for (int y = icon->Height() - 1; y >= 0; --y) std::ranges::copy(icon->Row(y), std::back_inserter(fromTop));
  // The surface borrows the pixels of `fromTop`, which must therefore outlive it.
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(fromTop.data(), icon->Width(), icon->Height(), 32,
                                         icon->Width() * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

void Window::ReadDevices() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application().Quit();
    if (event.type == SDL_RENDER_TARGETS_RESET) parts_->shown = {};
    if (event.type == SDL_WINDOWEVENT) parts_->HandleWindowEvent(event.window);
    IVec2 windowSize{};
    SDL_GetWindowSize(parts_->window.get(), &windowSize.x, &windowSize.y);
    // The part of the output that the scaled picture covers, centred. At 720 by 1280 on 1920 by
    // 1080 it is 607.5 by 1080 pixels, a share of about 0.32 by 1.
    const Vec2 share = Vec2(Screen().Size()) * parts_->Scale() / Vec2(parts_->renderer.OutputSize());
    parts_->devices.Handle(event, windowSize, Rect::Around({0.5f, 0.5f}, share));
  }
  // Runs once per call, after the queue is empty, even if no event came.
  parts_->devices.Update();
}

void Window::Draw() {
  // Equal values mean disagreement: the screen saver is on though it should be off, or the
  // reverse. SDL is called only then.
  if (Screen().neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    Screen().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  if (Application().IsPaused()) return;
  DrawCanvases(parts_->Scale(), parts_->next);
  const Rect changed = Difference(parts_->shown, parts_->next);
  // The new list becomes the base of the next comparison, even when nothing has to be presented.
  std::swap(parts_->shown, parts_->next);
  parts_->next.patches.clear();  // Lets go of the last picture's textures.
  if (!changed.IsEmpty()) parts_->renderer.Present(parts_->shown, changed, Screen().verticalSync);
}

void Window::Finish() { parts_->renderer.Finish(); }

// Draws at scale 1 into a list of its own, so the comparison in Draw() is undisturbed.
Texture Window::Capture() {
  DrawList list;
  DrawCanvases(1, list);
  return parts_->renderer.Capture(list);
}

bool ShowMessageWindow(const std::string& title, const std::string& text) {
  // A variable that is set but empty counts as not set.
  const auto isSet = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
  // SDL allows this call before it is initialised, so no Window is needed. A box that fails to
  // open also gives false.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
