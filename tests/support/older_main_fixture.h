#pragma once

#include <string>
#include <string_view>

#include "support/engine_fixture.h"
#include "support/saved_works.h"

namespace support {

// The whole app at the older main screen, over the older catalogue filled from the bundled site as the older
// title fills it. The older coloring screens are plain scenes of their names.
class OlderMainJourney : public Journey {
 protected:
  // Relaunches, fills the catalogue unless offline, and enters "MainScene".
  void Enter(bool offline = false);
  [[nodiscard]] static std::string WorkName(int index);
  [[nodiscard]] static std::string CurrentScene();
  // Writes a picture of the screen as NAME.png into the folder that $COLORING_SHOTS names, if it names one.
  void Shoot(std::string_view name);

 private:
  void FillCatalogue();
};

}  // namespace support
