#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/records/server_ids.h"
#include "engine/graphics/texture.h"

namespace content {

// No catalogue picture is shown larger than these on any screen the app lays out, so none is kept larger,
// however many pixels the server sends: a banner spans a tablet's width, the rest are thumbnails and icons.
inline constexpr engine::IVec2 largestBannerShown{1536, 768};
inline constexpr engine::IVec2 largestPictureShown{512, 512};

struct CategoryFilterTextureGroup {
  engine::TexturePtr texture;
  engine::TexturePtr pressedTexture;
};

// Where the catalogue and the saved works are kept in the data folder.
//
// A reader gives none when its file is missing or unreadable, or the name it was given is not safe. A writer
// throws for such a name and when the disk fails. Instance() and the removals are for the main thread; the
// rest may be called on any.
class SaveSystem {
 public:
  using Path = std::filesystem::path;
  using Name = std::string_view;
  using Text = std::optional<std::string>;

  static constexpr Name SAVE_EXTENSION = ".txt";
  static constexpr Name PRESSED = "-pressed";
  static constexpr Name SAVED_PREEXTENSION = "Saved-";
  static constexpr Name SAVED_THUMBNAIL_PREEXTENSION = "Thumbnail-";
  static constexpr Name SAVED_SAVED_PREEXTENSION = "Saved-";
  static constexpr Name SAVED_LINE_PREEXTENSION = "Line-";
  static constexpr Name SAVED_EXPORT_PREEXTENSION = "Export-";
  static constexpr Name SAVEDFILES = "/_SavedFiles/";

  [[nodiscard]] static Path BASE_SERVER_FOLDER();
  [[nodiscard]] static Path BASE_LOCAL_FOLDER();
  [[nodiscard]] static Path BASE_LOCAL_THUMBNAIL();
  [[nodiscard]] static Path MAINBANNER_SAVE_FOLDER() { return BASE_SERVER_FOLDER() / "MainBanner/"; }
  [[nodiscard]] static Path HOME_SAVE_FOLDER() { return BASE_SERVER_FOLDER() / "Home/"; }
  [[nodiscard]] static Path CATEGORYFILTER_SAVE_FOLDER() { return BASE_SERVER_FOLDER() / "Category/"; }
  [[nodiscard]] static Path CATEGORYCONTENT_SAVE_FOLDER() {
    return CATEGORYFILTER_SAVE_FOLDER() / pageListFolder / "";
  }
  [[nodiscard]] static Path CATEGORYSVG_SAVE_FOLDER() { return BASE_SERVER_FOLDER() / "SVG/"; }
  [[nodiscard]] static Path COLORINGSVGTEXTURE_SAVE_FOLDER() { return BASE_SERVER_FOLDER() / "SVGTexture/"; }
  // The older screens keep the pages' SVG text apart.
  [[nodiscard]] static Path OlderSVGFolder();

  static const SaveSystem& Instance();
  // Makes the cache folders.
  SaveSystem();

  // --- The server's answers, by their hash

  [[nodiscard]] Text GetMainBannerJSON(Name hashValue) const;
  [[nodiscard]] Text GetHomeJSON(Name hashValue) const;
  [[nodiscard]] Text GetCategoryFilterJSON(Name hashValue) const;
  [[nodiscard]] Text GetCategoryContentJSON(Name hashValue, Name categoryID) const;
  void SaveMainBannerJSON(Name hashValue, std::string_view saveStr) const;
  void SaveHomeJSON(Name hashValue, std::string_view saveStr) const;
  void SaveCategoryFilterJSON(Name hashValue, std::string_view saveStr) const;
  void SaveCategoryContentJSON(Name hashValue, Name categoryID, std::string_view saveStr) const;

  // --- Their pictures, by the id of what they show

  [[nodiscard]] engine::TexturePtr GetMainBannerTexture(Name fileName) const;
  [[nodiscard]] engine::TexturePtr GetHomeTexture(Name fileName) const;
  [[nodiscard]] std::optional<CategoryFilterTextureGroup> GetCategoryFilterTextures(Name fileName) const;
  [[nodiscard]] engine::TexturePtr GetCategoryContentTexture(Name categoryID, Name fileName) const;
  void SaveMainBannerTexture(Name fileName, const engine::Texture& texture) const;
  void SaveHomeTexture(Name fileName, const engine::Texture& texture) const;
  void SaveCategoryFilterTexture(Name fileName, const engine::Texture& texture,
                                 const engine::Texture& pressedTexture) const;
  void SaveCategoryContentTexture(Name categoryID, Name fileName, const engine::Texture& texture) const;

  // --- A page's SVG text, of which an empty one counts as missing, and the picture made from it

  void SaveCategoryContentSVG(Name contentID, std::string_view svgData) const;
  [[nodiscard]] bool IsSVGExists(Name contentID) const { return GetSVGContent(contentID).has_value(); }
  [[nodiscard]] Text GetSVGContent(Name svgID) const { return GetSVGIn(CATEGORYSVG_SAVE_FOLDER(), svgID); }
  // The same for any folder, such as OlderSVGFolder().
  static void SaveSVGIn(const Path& folder, Name contentID, std::string_view svgData);
  [[nodiscard]] static Text GetSVGIn(const Path& folder, Name contentID);
  static void RemoveSVGIn(const Path& folder, Name contentID);

  [[nodiscard]] engine::TexturePtr GetColoringContentSVGTexture(Name contentID) const;
  void SaveColoringContentSVGTexture(Name contentID, const engine::Texture& texture) const;
  [[nodiscard]] bool IsColoringContentSVGTexture(Name contentID) const {
    return GetColoringContentSVGTexture(contentID) != nullptr;
  }

  // --- Saved works, by their file name. A picture comes at the size at which it was stored.

  [[nodiscard]] engine::TexturePtr GetStoredThumbnailTexture(Name fileName) const;
  // Both read the paint layer.
  [[nodiscard]] engine::TexturePtr GetColoringSavedCoverTexture(Name fileName) const;
  [[nodiscard]] engine::TexturePtr GetMandalaSavedCoverTexture(Name fileName) const {
    return GetColoringSavedCoverTexture(fileName);
  }
  // The line art.
  [[nodiscard]] engine::TexturePtr GetMandalaBaseTexture(Name fileName) const;
  // The finished picture, as it goes to the album.
  [[nodiscard]] engine::TexturePtr GetStoredExportTexture(Name fileName) const;
  // Whether the paint layer's file is there, without reading it.
  [[nodiscard]] bool IsCoverMandalaTexture(Name fileName) const;
  [[nodiscard]] Text GetSavedLocalFile(Name fileName) const;

  // Every work whose thumbnail and paint layer are on disk, by name in the order of saving. A mandala is one
  // with line art.
  struct StoredWorks {
    std::vector<std::string> pages;
    std::vector<std::string> mandalas;
  };
  [[nodiscard]] StoredWorks FindStoredWorks() const;
  // For a start after the preferences were set aside: lists every stored work that no list names, with a
  // page's two keys where they are missing, and saves. A page whose work does not name it stays unlisted.
  void RelistStoredWorks() const;

  // Removes a work's thumbnail, paint layer, line art, keys, list entry and the name of its page. Its export
  // and its page record stay.
  void RemoveGalleryData(Name fileName) const { RemoveGalleryDataOnMobileDevice(fileName); }
  void RemoveGalleryDataOnMobileDevice(Name fileName) const;
  // For a development build that keeps its works among the assets.
  void RemoveGalleryDataOnEditor(Name fileName) const;
  void RemoveFileFromLocalStorage(const Path& thumbnailPath, const Path& savePath,
                                  const Path& linePath) const;
  void RemoveStoredImageContentData(Name fileName) const;
  // Removes a mandala's paint layer and leaves its line art.
  void RemoveMandalaCoverTexture(Name fileName) const;
};

}  // namespace content
