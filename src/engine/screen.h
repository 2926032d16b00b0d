#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/texture.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen as the app sees it. Its size is fixed for the run; the window shows it scaled to fit.
class ScreenState {
 public:
  explicit ScreenState(IVec2 size)
      : orientation(size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait),
        safeArea{{}, size},
        size_(size) {}

  [[nodiscard]] IVec2 Size() const { return size_; }
  [[nodiscard]] int Width() const { return size_.x; }
  [[nodiscard]] int Height() const { return size_.y; }
  // As if the screen were a hand-held one of six and a half inches.
  [[nodiscard]] float Dpi() const { return glm::length(Vec2(size_)) / 6.5f; }

  // The window follows these.
  int targetFrameRate = 60;
  bool verticalSync = false;
  bool neverSleep = false;

  // A phone turns and hides its system bars on request; a window has no need to, and stays as it is.
  ScreenOrientation orientation;
  bool fullScreen = false;
  // The part that no notch covers.
  Rect safeArea;

 private:
  IVec2 size_;
};

ScreenState& Screen();

// A picture of the screen as it is now, at the screen's own size.
[[nodiscard]] Texture CaptureScreen();

}  // namespace engine
