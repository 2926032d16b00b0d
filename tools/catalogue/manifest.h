#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace catalogue {

// What "catalogue.json" says. Everything is shown in the order in which it is listed.
struct Manifest {
  // Drawn in banners/ID-LANGUAGE.svg. A tap opens the category, if it names one.
  struct Banner {
    std::string id;
    std::string category;
  };

  // Drawn in icons/ID.svg and icons/ID-pressed.svg.
  struct Category {
    std::string id;
    // By language.
    std::map<std::string, std::string> title;
    // It holds every page.
    bool all = false;
  };

  // Drawn in pages/ID.svg.
  struct Page {
    std::string id;
    std::string category;
    // It is on the home tab too.
    bool home = false;
    std::string badge;
  };

  // Throws for a file that cannot be read, and for an id that is repeated, unknown or one the app would
  // refuse.
  [[nodiscard]] static Manifest Load(const std::filesystem::path& file);

  std::vector<std::string> languages;
  std::vector<Banner> banners;
  std::vector<Category> categories;
  std::vector<Page> pages;
};

}  // namespace catalogue
