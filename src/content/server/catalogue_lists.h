/*
 * Four list types offer the same names, so that one template can handle any of them. AddressesOf()
 * gives an element's picture addresses, and Pictures keep that order through Save(), Load() and
 * Add(). Answers are kept by their hash and pictures by the element's id, both through SaveSystem,
 * while Add() puts an element with its pictures into the catalogue in memory.
 */
#pragma once

#include <string>
#include <vector>

#include "content/cache/content_cache_storage_manager.h"
#include "content/storage/save_system.h"

// What sets the four kinds of list apart: which pictures an element names, and where they and the answer are
// kept. Workers use copies of these for everything but Add().
namespace content {

// All the pictures of one element, or empty if any is lacking.
using Pictures = std::vector<engine::TexturePtr>;
using Addresses = std::vector<std::string>;

// A null picture becomes an empty list and not a list holding null, so testing empty() is enough
// before using the first.
inline Pictures PicturesOf(engine::TexturePtr picture) { return picture ? Pictures{picture} : Pictures{}; }

struct BannerList {
  using Element = Banner;
  static constexpr engine::IVec2 largestShown = largestBannerShown;

  static SaveSystem::Path Folder() { return SaveSystem::MAINBANNER_SAVE_FOLDER(); }
  static Addresses AddressesOf(const Banner& banner) { return {banner.image}; }
  // An empty stored text counts as no answer here, whereas the other lists only ask whether there
  // is a value.
  bool HasAnswer(const std::string& hash) const {
    return !files.GetMainBannerJSON(hash).value_or("").empty();
  }
  void SaveAnswer(const std::string& hash, const std::string& text) const {
    files.SaveMainBannerJSON(hash, text);
  }
  Pictures Load(const std::string& id) const { return PicturesOf(files.GetMainBannerTexture(id)); }
  // The caller must pass a picture: the first one is dereferenced without a test, unlike in Add().
  void Save(const std::string& id, const Pictures& pictures) const {
    files.SaveMainBannerTexture(id, *pictures[0]);
  }

  static void Add(const Banner& banner, const Pictures& pictures) {
    // A banner without its picture stays out of the catalogue.
    if (!pictures.empty()) ContentCacheStorageManager::Instance().SetMainBannerCache(banner, pictures[0]);
  }

  // Copies of the list refer to the same SaveSystem, so they are cheap to hand to a worker. A
  // reference member also means that a list can be copied but not assigned to.
  const SaveSystem& files = SaveSystem::Instance();
};

struct HomeList {
  using Element = HomeContentData;
  static constexpr engine::IVec2 largestShown = largestPictureShown;

  static SaveSystem::Path Folder() { return SaveSystem::HOME_SAVE_FOLDER(); }
  static Addresses AddressesOf(const HomeContentData& page) { return {page.thumbnail}; }
  bool HasAnswer(const std::string& hash) const { return files.GetHomeJSON(hash).has_value(); }
  void SaveAnswer(const std::string& hash, const std::string& text) const { files.SaveHomeJSON(hash, text); }
  Pictures Load(const std::string& id) const { return PicturesOf(files.GetHomeTexture(id)); }
  void Save(const std::string& id, const Pictures& pictures) const {
    files.SaveHomeTexture(id, *pictures[0]);
  }

  static void Add(const HomeContentData& page, const Pictures& pictures) {
    if (!pictures.empty()) ContentCacheStorageManager::Instance().SetHomeContentCache(page, pictures[0]);
  }

  const SaveSystem& files = SaveSystem::Instance();
};

struct FilterList {
  using Element = Category;
  static constexpr engine::IVec2 largestShown = largestPictureShown;

  static SaveSystem::Path Folder() { return SaveSystem::CATEGORYFILTER_SAVE_FOLDER(); }
  // The order is a contract: index 0 is the normal icon and index 1 the pressed one in Load(),
  // Save() and Add().
  static Addresses AddressesOf(const Category& category) { return {category.img, category.img_pressed}; }
  bool HasAnswer(const std::string& hash) const { return files.GetCategoryFilterJSON(hash).has_value(); }
  void SaveAnswer(const std::string& hash, const std::string& text) const {
    files.SaveCategoryFilterJSON(hash, text);
  }
  Pictures Load(const std::string& id) const {
    // The icons are stored as a pair; when the pair is absent the result is empty, never a single
    // icon.
    const auto icons = files.GetCategoryFilterTextures(id);
    return icons ? Pictures{icons->texture, icons->pressedTexture} : Pictures{};
  }
  void Save(const std::string& id, const Pictures& icons) const {
    // Needs both icons, as both are dereferenced.
    files.SaveCategoryFilterTexture(id, *icons[0], *icons[1]);
  }

  static void Add(const Category& category, const Pictures& icons) {
    if (icons.empty()) return;
    // Index 1 may be used after the test for empty alone, because Pictures hold all of an
    // element's pictures or none.
    ContentCacheStorageManager::Instance().SetCategoryFilterContentCache(category, icons[0], icons[1]);
  }

  const SaveSystem& files = SaveSystem::Instance();
};

// It has no Add(): a category's pages enter the catalogue all together.
struct PageList {
  using Element = ColoringContent;
  static constexpr engine::IVec2 largestShown = largestPictureShown;

  // The id is taken as it comes; Folder() is where it is checked.
  explicit PageList(std::string id) : categoryID(std::move(id)) {}

  // None for an id that cannot name a folder.
  SaveSystem::Path Folder() const {
    // For the id "Content", the reserved folder name, this gives the empty path. Not static as in
    // the other lists, since the folder depends on the category.
    return IsSafeCategoryId(categoryID) ? SaveSystem::CATEGORYCONTENT_SAVE_FOLDER() / categoryID
                                        : SaveSystem::Path();
  }
  static Addresses AddressesOf(const ColoringContent& page) { return {page.thumbnail}; }
  bool HasAnswer(const std::string& hash) const {
    // The calls for answers take the hash before the category, those for pictures the category
    // before the id. All are strings, so swapped arguments would still compile.
    return files.GetCategoryContentJSON(hash, categoryID).has_value();
  }
  void SaveAnswer(const std::string& hash, const std::string& text) const {
    files.SaveCategoryContentJSON(hash, categoryID, text);
  }
  Pictures Load(const std::string& id) const {
    return PicturesOf(files.GetCategoryContentTexture(categoryID, id));
  }
  void Save(const std::string& id, const Pictures& pictures) const {
    files.SaveCategoryContentTexture(categoryID, id, *pictures[0]);
  }

  std::string categoryID;
  const SaveSystem& files = SaveSystem::Instance();
};

}  // namespace content
