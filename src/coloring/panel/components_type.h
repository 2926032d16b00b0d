/*
 * Kinds of panel button, by which a click handle decides whether to act.
 */
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class ComponentsType : public engine::Component {
 public:
  enum class ButtonType { ColorPallete, BrushTool, ColoringImage };
};

}  // namespace coloring
