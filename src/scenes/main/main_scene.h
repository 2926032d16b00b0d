#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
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
// In the panels' place, over them, so that the tabs and the top windows stay within reach.
void BuildNoInternetPanel(engine::Object& panels, engine::Canvas& mainCanvas,
                          screens::ColoringPanelManager& panelManager);

inline constexpr engine::Vec2 phoneSpacing{32, 32};

// A card for a page's picture that is a button, with the picture in its child "picture".
engine::Object& PictureButton(engine::Object& parent, std::string name, const Place& place);

// The card's picture, in its child "picture", inside a margin.
template <class Picture>
Picture& FramedPicture(engine::Object& card) {
  auto& picture = card.AddChild("picture", Whole(10)).Add<Picture>();
  picture.fit = engine::Fit::Cover;
  picture.cornerRadius = theme::cardRadius - 10;
  return picture;
}

engine::GridLayout& MakeGrid(engine::Object& object, engine::Vec2 cell, int columns);
// A "NEW" or "HOT" badge at a card's corner.
engine::Object& Badge(engine::Object& card, std::string name, engine::Color color, std::string_view word);
// A white card in a column, itself a column.
engine::Object& SectionCard(engine::Object& column, std::string name);

// The my page's card with the music and effect volumes.
struct VolumeControls {
  engine::Object& card;
  engine::Slider& music;
  engine::Slider& effects;
};
VolumeControls VolumeCard(engine::Object& column, std::string name);

// The my page's card that asks to sign in or up, under the names that each screen looks its parts up by.
struct LoginNames {
  std::string card;
  std::string signIn;
  std::string signUp;
};
struct LoginControls {
  engine::Object& card;
  engine::Button& signIn;
  engine::Button& signUp;
};
LoginControls LoginCard(engine::Object& column, const LoginNames& names);

// The turning mandala and the button into the mandala screen.
engine::Button& MandalaInvitation(engine::Object& panel);

// The five tabs with their looks, in a toggle group, each a toggle named as the newer screen names it.
screens::TabbarManager& MakeTabbar(engine::Object& bar);
// A top window: a title with its icon.
struct TopWindowParts {
  engine::Object& window;
  engine::Object& icon;
  engine::Text& title;
};
TopWindowParts TopWindow(engine::Object& holder, std::string name, std::string_view icon,
                         std::string_view title);

// The finished-picture dialog's controls, laid out on a dimmed panel.
struct FinishedPictureControls {
  engine::Button& cancel;
  engine::RawImage& thumbnail;
  engine::Button& succeed;
  engine::Button& reset;
  engine::Button& save;
  engine::Button& share;
};
FinishedPictureControls FinishedPictureDialog(engine::Object& panel);
// The no-internet dialog on a dimmed panel that stops touches; returns its retry button.
engine::Button& NoInternetDialog(engine::Object& panel);

}  // namespace scenes::main_scene

namespace scenes {

void RegisterMainScene();

}  // namespace scenes
