#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

// Text in the app's typeface. Lengths are in any one unit.
struct Paragraph {
  std::string text;
  float fontSize = 0;
  // Lines wrap at this width; at 0 they do not.
  float width = 0;
  TextAlign align = TextAlign::Left;

  bool operator==(const Paragraph&) const = default;
};

struct ParagraphExtent {
  Vec2 size{};
  int lines = 0;
  // Some word was too long for a line.
  bool splitsWord = false;
};

[[nodiscard]] ParagraphExtent Measure(const Paragraph& paragraph);

// A picture of the paragraph's measured size with `margin` all round, for the parts of letters that stick
// out.
[[nodiscard]] Texture Typeset(const Paragraph& paragraph, Color color, float margin, float pixelsPerUnit);

}  // namespace engine
