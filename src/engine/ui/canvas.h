#pragma once

#include <functional>
#include <optional>

#include "engine/ui/visual.h"

namespace engine {

// Overlay canvases lie above those that the camera draws.
enum class RenderMode { Camera, Overlay };

// Makes its object cover the screen, in units that follow a reference resolution. Only what is below a canvas
// can be seen or touched. Canvases do not nest.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::Overlay;
  // Higher lies on top; among equals, the one enabled last.
  int sortOrder = 0;

  [[nodiscard]] Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 size);
  // 0 keeps the reference width and 1 its height. Until this is set, the canvas is as small as it can be
  // while holding the whole reference.
  void SetMatchWidthOrHeight(float match);
  // Screen pixels per unit.
  [[nodiscard]] float ScaleFactor() const;

  void OnEnable() override;

 private:
  void FitToScreen();

  Vec2 reference_{720, 1280};
  std::optional<float> match_;
};

using VisualVisitor = std::function<void(Visual&, const Placement&)>;

// Visits what is on screen from back to front, as touches meet it, in screen pixels.
void VisitVisuals(const VisualVisitor& visit);

// Lists what is on screen for an output with this many pixels per screen pixel.
void DrawCanvases(float scale, DrawList& list);

}  // namespace engine
