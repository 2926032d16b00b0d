#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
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
  // Where the driver can put a part of the back buffer on screen, the back buffer is the kept frame: it is
  // swapped only for a whole frame, and after a swap it is drawn whole once more.
  void PresentInPlace(const DrawList& list, const Rect& part, const SDL_Rect& place);
  // Where one layer alone moved over a plain colour, its picture is put into the window past the back buffer,
  // and only the rest of the part is drawn. False when the part is not such.
  bool PutLoneLayer(const DrawList& list, const Rect& part, const SDL_Rect& place);
  // Puts a band of one plain colour into the window past the back buffer.
  bool PutGround(const Rect& band, Rgba ground, int height, const SDL_Rect& place);
  // Notes a rectangle put on screen past the back buffer.
  void Lag(const Rect& put);
  void SwapWhole(const DrawList& list);
  // Puts a part of the back buffer on screen.
  bool Show(const Rect& part, const SDL_Rect& place);
  void PresentKept(const DrawList& list, const Rect& part, const SDL_Rect& place);
  void ClearSurround(IVec2 frameSize);
  void Draw(const DrawList& list, const Rect& area, SDL_Texture* target);
  // Draws the pictures of the layers among the patches that are not drawn yet.
  void DrawLayers(const std::vector<Patch>& patches);
  void Draw(Patch patch, const Rect& area);
  void AddRectangle(const Patch& patch);
  void AddRounded(const Patch& patch);
  void AddContour(const Patch& patch, Contour contour, int stepsPerCorner);
  void AddVertex(const Patch& patch, Vec2 point, float opacity);

  struct LayerCopy {
    std::weak_ptr<const LayerPicture> source;
    SdlTexture texture;
  };
  // A layer's picture laid on a plain colour, as the window takes pixels.
  struct LaidLayer {
    std::weak_ptr<const LayerPicture> source;
    Rgba ground;
    std::vector<std::uint32_t> pixels;
  };
  const LaidLayer* Laid(const std::shared_ptr<const LayerPicture>& picture, Rgba ground);

  CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  std::unordered_map<const LayerPicture*, LayerCopy> layers_;
  std::unordered_map<const LayerPicture*, LaidLayer> laid_;
  // The last frame, of which a stroke or a pressed button redraws only a corner. Without a way to show a part
  // of the back buffer it is drawn apart from the window, whose back buffer holds nothing sure after a swap.
  SdlTexture frame_;
  // True while the back buffer holds the frame on screen.
  bool isBackBufferKept_ = false;
  IVec2 frameSize_{};
  IVec2 outputSize_{};
  ShowPart showPart_;
  PutPicture put_;
  // Where the back buffer lags behind the screen, since pictures were put there past it. Each part drawn
  // later is drawn whole, so this counts only once the back buffer goes on screen whole.
  Rect stale_;
  std::vector<std::uint32_t> groundPixels_;
  bool verticalSync_ = false;
  float height_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
