#pragma once

#include "painting/modes/brush_modes.h"

namespace coloring {

// A textured brush that says which of the three it is and has a sound of its own.
template <painting::TexturedMode kind>
class KindOfTexturedBrushMode : public painting::TexturedBrushMode {
 public:
  void Start() override { mode = kind; }
  void ChangeAudioClip() override { UseOwnClipAtEffectVolume(); }
};

class CrayonTexturedBrushMode : public KindOfTexturedBrushMode<painting::TexturedMode::Crayon> {};

class GlitterTexturedBrushMode : public KindOfTexturedBrushMode<painting::TexturedMode::Glitter> {
 public:
  // Unlike the other brushes, it does not restart its wait when a second finger comes down.
  void Update() override {}
};

class SprayTexturedBrushMode : public KindOfTexturedBrushMode<painting::TexturedMode::Spray> {};

}  // namespace coloring
