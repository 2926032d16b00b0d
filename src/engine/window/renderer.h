#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/window/partial_present.h"
#include "engine/window/texture_cache.h"

namespace engine {

// Draws lists of patches with the graphics card, or with Mesa in its place.
class Renderer {
 public:
  explicit Renderer(SDL_Window* window);

  [[nodiscard]] IVec2 OutputSize() const;
  // Shows the list in the middle of the window. Only what lies in `changed` differs from the list before, and
  // where the driver offers a way, only that is put on screen.
  void Present(const DrawList& list, const Rect& changed, bool verticalSync);
  // Returns once everything presented has really been drawn.
  void Finish();
  [[nodiscard]] Texture Capture(const DrawList& list);

 private:
  // The outline of a patch at some distance inside its edge, and the opacity there.
  struct Contour {
    float inset;
    float opacity;
  };

  [[nodiscard]] SdlTexture MakeTarget(IVec2 size) const;
  [[nodiscard]] SDL_Rect FromTop(const Rect& rect) const;
  // Shows the part of the frame alone; false when it cannot, and the whole frame has to be shown.
  bool PresentPart(const Rect& part, IVec2 corner);
  void Draw(const DrawList& list, const Rect& area, SDL_Texture* target);
  void Draw(Patch patch, const Rect& area);
  void AddRectangle(const Patch& patch);
  void AddRounded(const Patch& patch);
  void AddContour(const Patch& patch, Contour contour, int stepsPerCorner);
  void AddVertex(const Patch& patch, Vec2 point, float opacity);

  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  // The last frame, of which a stroke or a pressed button redraws only a corner. It is drawn apart from the
  // window because the back buffer holds nothing certain after a swap.
  SdlTexture frame_;
  IVec2 frameSize_{};
  IVec2 outputSize_{};
  ShowPart showPart_;
  bool verticalSync_ = false;
  float height_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
