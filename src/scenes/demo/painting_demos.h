#pragma once

#include <string>

namespace scenes {

// The four scenes that try the painting engine on its own.
void RegisterPaintingDemos();

// The SVG text of the page that they color.
[[nodiscard]] std::string DemoPage();

}  // namespace scenes
