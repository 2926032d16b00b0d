#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/window/texture_cache.h"

namespace engine {

// Draws lists of patches with the graphics card, or with Mesa in its place.
class Renderer {
 public:
  explicit Renderer(SDL_Window* window);

  [[nodiscard]] IVec2 OutputSize() const;
  // Shows the list in the middle of the window.
  void Present(const DrawList& list, bool verticalSync);
  // Returns once everything presented has really been drawn.
  void Finish();
  [[nodiscard]] Texture Capture(const DrawList& list);

 private:
  // The outline of a patch at some distance inside its edge, and the opacity there.
  struct Contour {
    float inset;
    float opacity;
  };

  void Draw(const DrawList& list);
  void Draw(Patch patch);
  void AddRectangle(const Patch& patch);
  void AddRounded(const Patch& patch);
  void AddContour(const Patch& patch, Contour contour, int stepsPerCorner);
  void AddVertex(const Patch& patch, Vec2 point, float opacity);

  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  bool verticalSync_ = false;
  float height_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
