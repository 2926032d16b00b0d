#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace engine {

// Shows the canvases, scaled to fit, and feeds what the user does to Input().
class Window {
 public:
  enum class Kind { OnDesktop, Offscreen };

  // Throws StartupError when there is nothing to draw on.
  Window(Kind kind, IVec2 screenSize);
  ~Window();

  void Decorate(const std::string& title, const TexturePtr& icon);
  void ReadDevices();
  // Does nothing while the picture is the same as last time.
  void Draw();
  // Returns once the picture has really been drawn.
  void Finish();
  [[nodiscard]] Texture Capture();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// A message with one button, for a user who may not be watching a terminal. Returns once it is closed, or
// at once, having shown nothing, when there is no display.
bool ShowMessageWindow(const std::string& title, const std::string& text);

}  // namespace engine
