/*
 * Opens the demo scenes, first storing the SVG page that the coloring scene reads when it starts.
 */
#include "painting/demo/sample_main.h"

#include "engine/scene/scene_manager.h"
#include "engine/web/web.h"
#include "painting/demo/sample_cell_coloring.h"
#include "painting/demo/sample_mandala.h"

namespace painting {

using namespace engine;

void SampleMain::LoadMandalaScene() { Scenes().Load(SampleMandala::sceneName); }

// The address is taken by value, because the routine still needs its own copy after it has been
// suspended.
Routine SampleMain::AsyncLoadSVG(std::string address) {
  Response response = co_await Web().Get(address);
  if (response.Succeeded()) *SampleSVGCellColoring::svgString = std::move(response.body);
}

Routine SampleMain::OpenSVGColoring() {
  // Awaited, so that the page is stored before the scene loads.
  if (debugMode == SVGDebugMode::url) co_await AsyncLoadSVG(url);
  if (debugMode == SVGDebugMode::textAsset) *SampleSVGCellColoring::svgString = svgText;
  Scenes().Load(SampleSVGCellColoring::sceneName);
}

}  // namespace painting
