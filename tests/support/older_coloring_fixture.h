#pragma once

#include <string>

#include "content/storage/image_data_manager.h"
#include "support/coloring_fixture.h"

namespace support {

// The whole app on its older road, opened on the older coloring screens as the older main screen would open
// them. A plain scene of that screen's name stands in for it.
class OlderColoringJourney : public ColoringJourney {
 protected:
  OlderColoringJourney();

  // Launches, or relaunches on the same data folder, on the stand-in main screen.
  void LaunchOlder();
  // Fetches the page's SVG text as the older library does, and opens it, continuing the named work if any.
  void OpenOlderPage(const std::string& pageID, const std::string& fileName = "");
  // Opens a saved mandala to continue it, or to start it again.
  void OpenOlderMandala(const std::string& fileName, bool reset);

  [[nodiscard]] static content::ImageDataManager& Carrier();
};

}  // namespace support
