#pragma once

#include <string>

#include "engine/graphics/typesetter.h"
#include "engine/ui/image.h"

namespace engine {

// Text that wraps at the object's width and is centred on its height. Where it would not fit it is set
// smaller.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 28;
  TextAlign align = TextAlign::Centre;
  bool wraps = true;

  // At the full font size: the width on one line, and the height when wrapped at the object's width.
  [[nodiscard]] float PreferredWidth() const;
  [[nodiscard]] float PreferredHeight() const;

  void Draw(const Placement& placement, DrawList& list) const override;

 private:
  // Everything that the picture depends on.
  struct Look {
    Paragraph paragraph;
    Vec2 room{};
    Color color;
    float density = 0;

    bool operator==(const Look&) const = default;
  };

  [[nodiscard]] Paragraph ParagraphAt(float width) const {
    return {text, fontSize, wraps ? width : 0, align};
  }
  [[nodiscard]] Vec2 Measured(const Paragraph& paragraph) const;
  void Render(const Look& look) const;

  mutable Paragraph measured_;
  mutable Vec2 measuredSize_{};
  mutable Look rendered_;
  mutable Vec2 renderedSize_{};
  mutable TexturePtr picture_;
};

}  // namespace engine
