#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

// Draws SVG text from outside, such as a catalogue's page, as SvgImage would, in a helper process: a few
// small drawings keep the library busy for minutes, and nothing can interrupt it. The helper is stopped
// after two seconds of work. Throws PictureError, also when it was stopped. Any thread may call it.
[[nodiscard]] Texture DrawOutsideSvg(std::string_view text, IVec2 size);

// The helper's side: reads a request from descriptor 3 and writes the answer into descriptor 4. Its exit
// status.
int ServeOutsideSvg();

}  // namespace engine
