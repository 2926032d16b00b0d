#pragma once

#include <string>

#include "engine/scene/component.h"

namespace painting {

// Where the SVG demo gets its page; with none, it shows its own.
enum class SVGDebugMode { none, url, textAsset };

// The launcher of the painting demos. Nothing in the app leads here; a demo is opened with --scene.
class SampleMain : public engine::Component {
 public:
  static constexpr auto sceneName = "SampleMain";

  SVGDebugMode debugMode = SVGDebugMode::none;
  std::string svgText;
  std::string url;

  void LoadSVGColoringScene() { StartRoutine(OpenSVGColoring()); }
  void LoadMandalaScene();
  // A failed request leaves the page as it was.
  static engine::Routine AsyncLoadSVG(std::string address);

 private:
  engine::Routine OpenSVGColoring();
};

}  // namespace painting
