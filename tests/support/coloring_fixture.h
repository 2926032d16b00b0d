#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "support/engine_fixture.h"

namespace support {

// The paint layer of the board on the screen, as it is now.
[[nodiscard]] engine::Texture PaintLayerOnScreen();

// The whole app, opened on the coloring screens as the main screen would open them. Until the main screen is
// there, a plain scene of its name stands in for it.
class ColoringJourney : public Journey {
 protected:
  ColoringJourney();

  // Launches, or relaunches on the same data folder, on the stand-in main screen.
  void Launch();
  // Fetches the page of the bundled catalogue, as the library does, and opens it for coloring.
  void OpenPage(const std::string& pageID);
  // Opens the mandala screen, or a saved mandala for coloring.
  void OpenMandalaScreen();
  void OpenSavedMandala(const std::string& fileName);

  [[nodiscard]] static engine::Texture PaintLayer() { return PaintLayerOnScreen(); }
  [[nodiscard]] static std::string CurrentScene();
  // Reads a saved work's picture, such as "Export-" + its name.
  [[nodiscard]] engine::TexturePtr SavedPicture(std::string_view prefix, std::string_view fileName) const;

  // Writes a picture of the screen as NAME.png into the folder that $COLORING_SHOTS names, if it names one.
  void Shoot(std::string_view name);

 private:
  void EnterColoring();
};

}  // namespace support
