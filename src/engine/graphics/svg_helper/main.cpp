// The helper process that draws SVG text from outside; see DrawOutsideSvg.
#include "engine/graphics/outside_svg.h"

int main() { return engine::ServeOutsideSvg(); }
