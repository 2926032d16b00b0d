#pragma once

#include <string_view>

#include "scenes/pieces/surfaces.h"
#include "screens/main/main_shell.h"

// The main screen "TestMainScene", built in parts.
namespace scenes::main_scene {

// The spans of the phone canvas, in units.
inline constexpr float topHeight = 112;
inline constexpr float tabbarHeight = 118;
inline constexpr float side = 32;

struct Panels {
  screens::UIManagerBridge& bridge;
  engine::Object& canvas;
};

void BuildHomePanel(engine::Object& panel, const Panels& main);
void BuildLibraryPanel(engine::Object& panel, const Panels& main);
void BuildGalleryPanel(engine::Object& panel, const Panels& main, engine::Object& topWindow);
void BuildMandalaPanel(engine::Object& panel, const Panels& main);
void BuildMyPagePanel(engine::Object& panel, const Panels& main);
void BuildSucceedDrawPanel(engine::Object& scene);
void BuildNoInternetPanel(engine::Object& scene);

// A card for a page's picture that is a button, with the picture in its child "picture".
engine::Object& PictureButton(engine::Object& parent, std::string name, const Place& place);

}  // namespace scenes::main_scene

namespace scenes {

void RegisterMainScene();

}  // namespace scenes
