#pragma once

#include <filesystem>
#include <string>

namespace catalogue {

// Writes the answers and pictures of a content server, as static files to be served at `baseAddress`, from a
// folder with "catalogue.json" and its drawings. When a drawing is missing or unfit it writes nothing, and
// throws with one line for each. Needs a running engine.
void BuildSite(const std::filesystem::path& sources, const std::filesystem::path& site,
               std::string baseAddress);

}  // namespace catalogue
