#pragma once

#include <filesystem>

#include "engine/application.h"

namespace framework {

// Where the services keep their files.
[[nodiscard]] inline std::filesystem::path AppFolder() {
  return engine::Application().DataFolder() / "my_app_data";
}

}  // namespace framework
