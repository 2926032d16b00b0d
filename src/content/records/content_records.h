#pragma once

#include <string>
#include <vector>

// What the content server answers. The fields bear the names of the JSON keys; see record_json.h.
namespace content {

struct SchemeOnPlatform {
  std::string urlScheme;
  std::string actionUrl;
};

struct StoreClickAction {
  SchemeOnPlatform ios;
  SchemeOnPlatform android;
};

struct Banner {
  std::string id;
  int order = 0;
  std::string image;
  // If so, a tap follows the first of the three actions that is not empty.
  bool hasClickAction = false;
  std::string clickActionOpenLink;
  std::string clickActionOpenCategoryCode;
  StoreClickAction clickActionOpenApp;
};

// A page on the home tab.
struct HomeContentData {
  std::string id;
  std::string thumbnail;
  int order = 0;
  // "new", "hot" or anything else for none.
  std::string badge;
  bool is_free = false;
  bool is_new = false;
  bool is_daily = false;
};

struct Category {
  std::string id;
  std::string img;
  std::string img_pressed;
  std::string title;
  int order = 0;
  bool is_all = false;
  bool is_free = false;
};

// A page of a category.
struct ColoringContent {
  std::string id;
  std::string thumbnail;
  int order = 0;
  bool is_free = false;
  bool is_new = false;
  bool is_daily = false;

  bool operator==(const ColoringContent&) const = default;
};

// Where a page's line art is.
struct SVGData {
  std::string id;
  std::string svg;
  bool is_free = false;
  bool is_new = false;
};

// The answers. `hash` is the server's version tag, which changes with the answer and with its pictures.

struct MainBanner {
  std::string hash;
  std::vector<Banner> banners;
};

struct HomeContent {
  std::string hash;
  std::vector<HomeContentData> data;
};

struct CategoryFilter {
  std::string hash;
  std::vector<Category> categories;
};

struct CategoryContent {
  std::string hash;
  std::vector<ColoringContent> contents;
};

struct SVGContent {
  std::string hash;
  SVGData data;
};

}  // namespace content
