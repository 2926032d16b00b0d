/*
 * Builds the static files of a content server from a folder of drawings, as a command line tool.
 * It reads two folders and an optional base address, starts a simulated engine on a scratch folder
 * inside the target and leaves the work to BuildSite(). An exception becomes a message and exit
 * status 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "catalogue/site_builder.h"
#include "engine/engine.h"
#include "engine/web/bundled_site.h"

int main(int argc, char** argv) {
  std::filesystem::path sources;
  std::filesystem::path site;
  std::string base = "https://" + std::string(engine::bundledHost);

  CLI::App command("Builds the static files of a content server from a catalogue's drawings.");
  command.add_option("sources", sources, "The folder with catalogue.json")->required();
  command.add_option("site", site, "The folder to write to")->required();
  command.add_option("--base", base, "The address at which that folder will be served")
      ->capture_default_str();
  // Returns from main() by itself on bad arguments and after printing the help.
  CLI11_PARSE(command, argc, argv);

  // Pages are judged by the app's own code, which needs an engine, which needs a data folder.
  const auto scratch = site / ".coloring-catalogue";
  int status = 0;
  try {
    // Lives only as long as this block, so the engine is gone before its data folder is removed
    // below.
    const engine::Engine engine({.dataFolder = scratch, .simulated = true});
    catalogue::BuildSite(sources, site, base);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = 1;
  }
  // A failed removal does not change the exit status, which tells only how the build went.
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return status;
}
