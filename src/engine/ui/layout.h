#pragma once

#include "engine/scene/object.h"

namespace engine {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
};

// Places its object's active children, or sizes the object. All layouts run once a frame, before drawing, so
// nothing needs to announce a change.
class Layout : public Component {
 public:
  // Brings every layout up to date now.
  static void ArrangeAll();

  void OnEnable() override;

 protected:
  virtual void Arrange() = 0;

  // Puts a child this far right and down from the object's top left corner.
  void Place(Object& child, Vec2 corner, Vec2 size);
  void Resize(int axis, float length);

 private:
  void Set(RectTransform& transform, const RectTransform& value);

  bool changed_ = false;
};

// Leaves its object where its own transform puts it, whatever layout the parent has.
class IgnoresLayout final : public Component {};

enum class Axis { Horizontal, Vertical };

// A row from left to right or a column from top to bottom. Children keep their sizes.
class LinearLayout : public Layout {
 public:
  Axis axis = Axis::Horizontal;
  Padding padding;
  float spacing = 0;
  // Where the children gather: (0, 0) is the top left and (1, 1) the bottom right.
  Vec2 alignment{0.5f, 0.5f};
  // Children are as tall as a row or as wide as a column.
  bool stretchesAcross = false;
  // Spare room is shared out around the children.
  bool spreads = false;
  // The object is as long as its children need.
  bool fitsContent = false;
  // The child that takes all the length the others leave.
  Handle<Object> filler;

 protected:
  void Arrange() override;
};

// Equal cells, row by row from the top, centred between the side paddings. The object is as tall as its rows.
class GridLayout : public Layout {
 public:
  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  // At 0, as many as fit.
  int columns = 0;

 protected:
  void Arrange() override;
};

// Makes its object as tall as the Text on it.
class TextHeightFitter : public Layout {
 protected:
  void Arrange() override;
};

// Makes its object the largest square that fits into its parent.
class SquareFitter : public Layout {
 protected:
  void Arrange() override;
};

}  // namespace engine
