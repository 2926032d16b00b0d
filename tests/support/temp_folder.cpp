/*
 * Makes a uniquely named folder under the system's temporary path, deletes it together with its
 * object, and builds the paths of fixture files.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace support {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "coloring-XXXXXX";
  // mkdtemp() writes the chosen name over the six X's in place, so afterwards the string is the
  // folder's path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The form with an error code reports failure without throwing, as a destructor must not let an
  // exception out.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path Fixture(const std::filesystem::path& name) { return FIXTURE_FOLDER / name; }

}  // namespace support
