#pragma once

#include <string>

#include "content/records/older_records.h"
#include "engine/scene/component.h"

namespace content {

// The page or mandala chosen on the older main screen. On the persistent object "PaintingSource" it carries
// the choice to the older coloring screens.
class ImageDataManager : public engine::Component {
 public:
  // Each copies what its record says about the page and leaves the other fields.
  void SetContent(const older::Contents& content);
  void SetCategoryContent(const older::ObCategoryContent& categoryContent);

  // Leaves `is_daily` and `badge`.
  void ResetTheData();

  std::string id;
  std::string thumbnail;
  bool is_free = false;
  bool is_new = false;
  bool is_daily = false;
  std::string badge;
  // The saved work's name; empty when there is none.
  std::string fileName;
  bool mandala = false;
  // The mandala is to start again from its line art.
  bool mandalaReset = false;
};

}  // namespace content
