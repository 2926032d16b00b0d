#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

// Where and how an object appears, given everything above it in the tree.
struct Placement {
  Affine toOutput;
  Rect rect;
  // In output pixels.
  Rect clip;
  float alpha = 1;
  // Output pixels per unit of the canvas.
  float canvasDensity = 1;
  bool takesPointer = true;

  [[nodiscard]] bool Covers(Vec2 point) const {
    return clip.Contains(point) && rect.Contains(toOutput.Inverse()(point));
  }
  // How finely to render a drawing or text here. It moves in steps, so that animations render only once.
  [[nodiscard]] float Density() const;
  // A patch over the whole rectangle.
  [[nodiscard]] Patch Fill(Color color, TexturePtr texture = nullptr) const;
  void ScaleAboutCentre(float factor);
};

// A component that has a say in what a canvas shows and where it can be touched.
class Layer;

class Visual : public Component {
 public:
  [[nodiscard]] Visual* AsVisual() final { return this; }
  [[nodiscard]] virtual Layer* AsLayer() { return nullptr; }

  // Touches on the object's rectangle stop here.
  bool raycastTarget = false;

  // Both change the placement of the object and all below it; the second only for the eye, not for touches.
  virtual void Adjust(Placement& /*placement*/) const {}
  virtual void Animate(Placement& /*placement*/) const {}

  virtual void Draw(const Placement& /*placement*/, DrawList& /*list*/) const {}
};

// Keeps what is below it inside its rectangle.
class Clip : public Visual {
 public:
  void Adjust(Placement& placement) const override;
};

// Draws the object and all below it as one picture, drawn again only when something in it changes: a strip
// that slides costs one picture a frame however much it holds. What clips the object, or lies above it, clips
// the picture; whatever is below it is drawn whole.
class Layer : public Visual {
 public:
  [[nodiscard]] Layer* AsLayer() final { return this; }

  // The same picture as last time when `drawn` is the same, else a new one of it.
  [[nodiscard]] std::shared_ptr<const LayerPicture> Keep(LayerPicture drawn);

 private:
  std::shared_ptr<const LayerPicture> last_;
};

// Fades a subtree or takes it out of play.
class CanvasGroup : public Visual {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Adjust(Placement& placement) const override;
};

// The ground of a dialog. It stops touches, and while it is the topmost one it alone hears the back key.
class Modal : public Visual {
 public:
  Modal() { raycastTarget = true; }

  Event<> backPressed;
};

}  // namespace engine
