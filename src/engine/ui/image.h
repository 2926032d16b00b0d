#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/visual.h"

namespace engine {

// Something drawn in one colour or tinted by it.
class Graphic : public Visual {
 public:
  Color color = colors::white;
};

// A plain rectangle. A corner radius of half its size or more makes a pill or a disc.
class Shape : public Graphic {
 public:
  float cornerRadius = 0;
  // Unless 0, only a rim of this width is drawn.
  float rim = 0;
  Color shadow = colors::clear;
  Vec2 shadowOffset{};
  float shadowSoftness = 0;

  void Draw(const Placement& placement, DrawList& list) const override;
};

// What to do with a picture whose proportions are not those of its rectangle.
enum class Fit { Stretch, Inside, Cover };

// The common part of the widgets that show a picture. Without one they show nothing.
class Picture : public Graphic {
 public:
  Fit fit = Fit::Inside;
  float cornerRadius = 0;

 protected:
  // The rectangle that the whole picture takes, which under Fit::Cover is larger than the object's.
  [[nodiscard]] Rect Fitted(const Rect& rect, Vec2 naturalSize) const;
  void DrawTexture(const Placement& placement, TexturePtr texture, Vec2 naturalSize, DrawList& list) const;
};

class Image : public Picture {
 public:
  SpritePtr sprite;
  // Shown instead while set: how a control passes through its looks.
  SpritePtr overrideSprite;

  // Gives the object the sprite's own size.
  void SetNativeSize();
  void Draw(const Placement& placement, DrawList& list) const override;
};

// Shows a texture as it is in each frame.
class RawImage : public Picture {
 public:
  TexturePtr texture;

  void Draw(const Placement& placement, DrawList& list) const override;
};

}  // namespace engine
