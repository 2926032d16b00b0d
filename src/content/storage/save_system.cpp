/*
 * Turns ids, hashes and work names into paths in the data folder, and reads, writes and removes
 * the files there. A name that is to become a path goes through FileIn, whose empty path means
 * that it was refused: readers then find nothing and Writable throws. The object holds no data, so
 * the state is all on disk and in the preferences. A saved work is spread over picture files,
 * preference keys, a list entry and a note of its page. FindStoredWorks finds the works from the
 * files alone, and RelistStoredWorks restores keys and lists from them and the notes.
 */
#include "content/storage/save_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "content/records/server_ids.h"
#include "content/storage/json_util.h"
#include "content/storage/stored_string_array.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"

namespace content {

using namespace engine;
using framework::ColoringParameters;

namespace {

using Path = SaveSystem::Path;
using Name = SaveSystem::Name;

// Empty, and thus no file, when the name is not safe or the folder is itself empty.
Path FileIn(const Path& folder, Name name, Name suffix = "") {
  // The folder may come from CategoryFolder, which is empty for an unsafe category id. Without the
  // first test such a file would land relative to the working directory. The suffix is not
  // checked, so it must be one of the constants. The name "12" with PRESSED gives "12-pressed".
  return !folder.empty() && IsSafeId(name) ? folder / fmt::format("{}{}", name, suffix) : Path();
}

Path TextIn(const Path& folder, Name name) { return FileIn(folder, name, SaveSystem::SAVE_EXTENSION); }

Path WorkIn(const Path& folder, Name prefix, Name fileName) {
  // The prefix is joined on first, so the check sees the whole name, such as "Thumbnail-105".
  return FileIn(folder, fmt::format("{}{}", prefix, fileName));
}

Path CategoryFolder(Name categoryID) { return FileIn(SaveSystem::CATEGORYCONTENT_SAVE_FOLDER(), categoryID); }

Path ThumbnailFile(Name fileName) {
  return WorkIn(SaveSystem::BASE_LOCAL_THUMBNAIL(), SaveSystem::SAVED_THUMBNAIL_PREEXTENSION, fileName);
}

Path PaintLayerFile(Name fileName) {
  return WorkIn(Application().DataFolder() / "_saved", SaveSystem::SAVED_SAVED_PREEXTENSION, fileName);
}

Path ExportFile(Name fileName) {
  return WorkIn(Application().DataFolder() / "_export", SaveSystem::SAVED_EXPORT_PREEXTENSION, fileName);
}

Path LineArtFile(Name fileName) {
  return WorkIn(Application().DataFolder() / "_line", SaveSystem::SAVED_LINE_PREEXTENSION, fileName);
}

// Returns its own argument by reference. When that is a temporary, the result must be used within
// the same expression, as SaveSVGIn does.
const Path& Writable(const Path& file) {
  if (file.empty()) throw std::invalid_argument("This id cannot name a file");
  return file;
}

void Cache(const Path& file, std::string_view text) { WriteCacheFile(Writable(file), text); }
// The picture is encoded before the other overload checks the path, so a refused name throws only
// after that work.
void Cache(const Path& file, const Texture& picture) { Cache(file, EncodePng(picture)); }

// Removes one match at most and keeps the order of the rest. The result tells the caller whether
// the list changed and needs writing.
bool EraseFirst(std::vector<std::string>& list, Name name) {
  const auto found = std::ranges::find(list, name);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

Path SaveSystem::BASE_SERVER_FOLDER() { return Application().DataFolder() / "_CacheData"; }
Path SaveSystem::BASE_LOCAL_FOLDER() { return Application().DataFolder() / "_SavedFiles"; }
Path SaveSystem::BASE_LOCAL_THUMBNAIL() { return Application().DataFolder() / "_thumbnail"; }
Path SaveSystem::OlderSVGFolder() { return Application().DataFolder() / "svgData/"; }

const SaveSystem& SaveSystem::Instance() {
  static RunState<SaveSystem> instance;
  return *instance;
}

SaveSystem::SaveSystem() {
  // Missing parents are made too, so the category filter's folder needs no entry: it holds the
  // folder of the page lists. The folders of single categories and of the works' pictures are not
  // made here.
  for (const Path& folder :
       {MAINBANNER_SAVE_FOLDER(), HOME_SAVE_FOLDER(), CATEGORYCONTENT_SAVE_FOLDER(),
        CATEGORYSVG_SAVE_FOLDER(), COLORINGSVGTEXTURE_SAVE_FOLDER(), BASE_LOCAL_FOLDER()}) {
    // A full disk must not keep the saved works from being read or removed; the first write will report it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
  }
}

SaveSystem::Text SaveSystem::GetMainBannerJSON(Name hashValue) const {
  return ReadFile(TextIn(MAINBANNER_SAVE_FOLDER(), hashValue));
}

SaveSystem::Text SaveSystem::GetHomeJSON(Name hashValue) const {
  return ReadFile(TextIn(HOME_SAVE_FOLDER(), hashValue));
}

SaveSystem::Text SaveSystem::GetCategoryFilterJSON(Name hashValue) const {
  return ReadFile(TextIn(CATEGORYFILTER_SAVE_FOLDER(), hashValue));
}

SaveSystem::Text SaveSystem::GetCategoryContentJSON(Name hashValue, Name categoryID) const {
  // The category picks the folder and the hash the file, as in "7/ab12.txt" for category "7", so
  // equal hashes of two categories do not meet.
  return ReadFile(TextIn(CategoryFolder(categoryID), hashValue));
}

void SaveSystem::SaveMainBannerJSON(Name hashValue, std::string_view saveStr) const {
  Cache(TextIn(MAINBANNER_SAVE_FOLDER(), hashValue), saveStr);
}

void SaveSystem::SaveHomeJSON(Name hashValue, std::string_view saveStr) const {
  Cache(TextIn(HOME_SAVE_FOLDER(), hashValue), saveStr);
}

void SaveSystem::SaveCategoryFilterJSON(Name hashValue, std::string_view saveStr) const {
  Cache(TextIn(CATEGORYFILTER_SAVE_FOLDER(), hashValue), saveStr);
}

void SaveSystem::SaveCategoryContentJSON(Name hashValue, Name categoryID, std::string_view saveStr) const {
  Cache(TextIn(CategoryFolder(categoryID), hashValue), saveStr);
}

TexturePtr SaveSystem::GetMainBannerTexture(Name fileName) const {
  // Pictures have no extension, which keeps them apart from the .txt answers in the same folder.
  return ReadPicture(FileIn(MAINBANNER_SAVE_FOLDER(), fileName), largestBannerShown);
}

TexturePtr SaveSystem::GetHomeTexture(Name fileName) const {
  return ReadPicture(FileIn(HOME_SAVE_FOLDER(), fileName), largestPictureShown);
}

std::optional<CategoryFilterTextureGroup> SaveSystem::GetCategoryFilterTextures(Name fileName) const {
  CategoryFilterTextureGroup icons{
      ReadPicture(FileIn(CATEGORYFILTER_SAVE_FOLDER(), fileName), largestPictureShown),
      ReadPicture(FileIn(CATEGORYFILTER_SAVE_FOLDER(), fileName, PRESSED), largestPictureShown)};
  // The icons are of use only as a pair, so one without the other counts as missing.
  if (!icons.texture || !icons.pressedTexture) return std::nullopt;
  return icons;
}

TexturePtr SaveSystem::GetCategoryContentTexture(Name categoryID, Name fileName) const {
  return ReadPicture(FileIn(CategoryFolder(categoryID), fileName), largestPictureShown);
}

void SaveSystem::SaveMainBannerTexture(Name fileName, const Texture& texture) const {
  Cache(FileIn(MAINBANNER_SAVE_FOLDER(), fileName), texture);
}

void SaveSystem::SaveHomeTexture(Name fileName, const Texture& texture) const {
  Cache(FileIn(HOME_SAVE_FOLDER(), fileName), texture);
}

void SaveSystem::SaveCategoryFilterTexture(Name fileName, const Texture& texture,
                                           const Texture& pressedTexture) const {
  // Two separate writes: if the second fails and no earlier pressed icon is there,
  // GetCategoryFilterTextures gives none.
  Cache(FileIn(CATEGORYFILTER_SAVE_FOLDER(), fileName), texture);
  Cache(FileIn(CATEGORYFILTER_SAVE_FOLDER(), fileName, PRESSED), pressedTexture);
}

void SaveSystem::SaveCategoryContentTexture(Name categoryID, Name fileName, const Texture& texture) const {
  Cache(FileIn(CategoryFolder(categoryID), fileName), texture);
}

void SaveSystem::SaveCategoryContentSVG(Name contentID, std::string_view svgData) const {
  SaveSVGIn(CATEGORYSVG_SAVE_FOLDER(), contentID, svgData);
}

// Durably, unlike the rest of the cache: nothing would notice a damaged text and fetch it again.
void SaveSystem::SaveSVGIn(const Path& folder, Name contentID, std::string_view svgData) {
  WriteFile(Writable(TextIn(folder, contentID)), svgData);
}

SaveSystem::Text SaveSystem::GetSVGIn(const Path& folder, Name contentID) {
  Text text = ReadFile(TextIn(folder, contentID));
  // A missing file compares unequal to "" and leaves as none through the last line. This test
  // turns a file that is there but empty into none as well, so that IsSVGExists is false for it.
  if (text == "") return std::nullopt;
  return text;
}

void SaveSystem::RemoveSVGIn(const Path& folder, Name contentID) {
  std::error_code ignored;
  // A refused id gives an empty path, which names no file, so nothing is removed.
  std::filesystem::remove(TextIn(folder, contentID), ignored);
}

TexturePtr SaveSystem::GetColoringContentSVGTexture(Name contentID) const {
  return ReadPicture(FileIn(COLORINGSVGTEXTURE_SAVE_FOLDER(), contentID));
}

void SaveSystem::SaveColoringContentSVGTexture(Name contentID, const Texture& texture) const {
  Cache(FileIn(COLORINGSVGTEXTURE_SAVE_FOLDER(), contentID), texture);
}

TexturePtr SaveSystem::GetStoredThumbnailTexture(Name fileName) const {
  return ReadPicture(ThumbnailFile(fileName));
}

TexturePtr SaveSystem::GetColoringSavedCoverTexture(Name fileName) const {
  return ReadPicture(PaintLayerFile(fileName));
}

TexturePtr SaveSystem::GetMandalaBaseTexture(Name fileName) const {
  return ReadPicture(LineArtFile(fileName));
}

TexturePtr SaveSystem::GetStoredExportTexture(Name fileName) const {
  return ReadPicture(ExportFile(fileName));
}

// Answers for pages as well as mandalas, since both keep their paint layer under the same prefix.
// FindStoredWorks uses it for both.
bool SaveSystem::IsCoverMandalaTexture(Name fileName) const {
  std::error_code ignored;
  return std::filesystem::exists(PaintLayerFile(fileName), ignored);
}

SaveSystem::Text SaveSystem::GetSavedLocalFile(Name fileName) const {
  // The paint layer's files start with "Saved-" too, but they are in "_saved" and these in
  // "_SavedFiles".
  return ReadFile(WorkIn(BASE_LOCAL_FOLDER(), SAVED_PREEXTENSION, fileName));
}

SaveSystem::StoredWorks SaveSystem::FindStoredWorks() const {
  StoredWorks works;
  std::error_code error;
  // The error_code forms keep a missing folder or a failed read from throwing. The loop ends
  // instead, and the works found so far are returned.
  for (std::filesystem::directory_iterator entry(BASE_LOCAL_THUMBNAIL(), error);
       !error && entry != std::filesystem::end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(SAVED_THUMBNAIL_PREEXTENSION)) continue;
    // "Thumbnail-105" gives "105", the name under which the work's other files and keys are found.
    std::string fileName = name.substr(SAVED_THUMBNAIL_PREEXTENSION.size());
    if (!IsCoverMandalaTexture(fileName)) continue;
    std::error_code ignored;
    // Both branches name a member of `works`, so this refers to the list itself and the push below
    // changes it.
    auto& kind = std::filesystem::exists(LineArtFile(fileName), ignored) ? works.mandalas : works.pages;
    kind.push_back(std::move(fileName));
  }
  // A work's name is the time of its first save.
  std::ranges::sort(works.pages);
  // A directory is read in no set order. RelistStoredWorks needs the pages sorted, as it does a
  // binary search in them and takes the newest first.
  std::ranges::sort(works.mandalas);
  return works;
}

namespace {

// Appends the names that the list lacks, in their order.
void AddMissing(std::string_view key, const std::vector<std::string>& names) {
  // New names go to the end: a list of a, c that is given b, c becomes a, c, b. Names already
  // listed keep their places, so a second run adds nothing.
  auto listed = StoredStringArray::Read(key);
  for (const std::string& name : names) {
    if (std::ranges::find(listed, name) == listed.end()) listed.push_back(name);
  }
  if (!StoredStringArray::Write(key, listed)) LogError("[SaveSystem] The works cannot be listed in {}", key);
}

}  // namespace

// Goes through the pages from the newest work to the oldest and gives each page to one work. Say
// "1" and "2" both name page p. With nothing stored for p, "2" comes first, is listed and becomes
// p's stored owner, so "1" is then skipped. If the store already names "1", "2" is skipped and "1"
// is listed.
void SaveSystem::RelistStoredWorks() const {
  const StoredWorks works = FindStoredWorks();
  // A page has one work. Another that names it was started over, and the newest stands unless what could be
  // read of the store names one.
  std::vector<std::string> pages;
  std::set<std::string> taken;
  for (const std::string& fileName : works.pages | std::views::reverse) {
    const auto contentID = JsonUtil::GetWorkPage(fileName);
    if (!contentID) {
      LogWarning("[SaveSystem] The work {} does not name its page and stays unlisted", fileName);
      continue;
    }
    const std::string owner = Preferences().GetString(*contentID);
    // A stored owner counts only if its files were found. One that is gone from the disk does not
    // keep another work from taking the page.
    const bool isOtherOwner = owner != fileName && std::ranges::binary_search(works.pages, owner);
    // The order of the two tests matters: a work that gives way to another owner must not enter
    // the page in `taken`, or the owner itself would be turned away when its turn comes.
    if (isOtherOwner || !taken.insert(*contentID).second) {
      LogWarning("[SaveSystem] The work {} of {} was started over and stays unlisted", fileName, *contentID);
      continue;
    }
    // The loop runs backwards, so putting each name in front brings back the order of saving.
    pages.insert(pages.begin(), fileName);
    // The two keys point both ways, from work to page and from page to work.
    // RemoveStoredImageContentData follows the first to find the second.
    if (!Preferences().HasKey(fileName)) Preferences().SetString(fileName, *contentID);
    if (owner != fileName) Preferences().SetString(*contentID, fileName);
  }
  AddMissing(ColoringParameters::SavedFileNameParameter, pages);
  // Mandalas are listed as found: they need no note of a page and get no keys here.
  AddMissing(ColoringParameters::SavedFileNameMandalaParameter, works.mandalas);
  LogInfo("[SaveSystem] {} pages and {} mandalas are listed again", pages.size(), works.mandalas.size());
  try {
    Preferences().Save();
  } catch (const std::exception& error) {
    // The values stay, and the frame loop commits them later.
    LogError("[SaveSystem] {}", error.what());
  }
}

void SaveSystem::RemoveGalleryDataOnMobileDevice(Name fileName) const {
  // The files go first. If one cannot be removed this throws, and the keys and the list entry
  // stay, so the work is still listed and the removal can be repeated.
  RemoveFileFromLocalStorage(ThumbnailFile(fileName), PaintLayerFile(fileName), LineArtFile(fileName));
  RemoveStoredImageContentData(fileName);
}

void SaveSystem::RemoveGalleryDataOnEditor(Name fileName) const {
  // Joined as text because SAVEDFILES starts with a slash: the path operator would take it for an
  // absolute path and drop the asset folder. All three files are in this one folder, told apart by
  // their prefixes.
  const Path folder = Application().AssetFolder().string().append(SAVEDFILES);
  RemoveFileFromLocalStorage(WorkIn(folder, SAVED_THUMBNAIL_PREEXTENSION, fileName),
                             WorkIn(folder, SAVED_SAVED_PREEXTENSION, fileName),
                             WorkIn(folder, SAVED_LINE_PREEXTENSION, fileName));
  RemoveStoredImageContentData(fileName);
}

void SaveSystem::RemoveFileFromLocalStorage(const Path& thumbnailPath, const Path& savePath,
                                            const Path& linePath) const {
  // A file that is already missing is no error here, as with a page that has no line art. Any
  // other failure throws and leaves the files after it in place.
  for (const Path& file : {thumbnailPath, savePath, linePath}) std::filesystem::remove(file);
}

void SaveSystem::RemoveStoredImageContentData(Name fileName) const {
  // The work's own key gives the page id, so this has to run before that key is deleted below. For
  // the work "105" of page p, the key p goes here and the key "105" near the end.
  Preferences().DeleteKey(Preferences().GetString(fileName));

  auto pages = StoredStringArray::Read(ColoringParameters::SavedFileNameParameter);
  EraseFirst(pages, fileName);
  StoredStringArray::Write(ColoringParameters::SavedFileNameParameter, pages);

  auto mandalas = StoredStringArray::Read(ColoringParameters::SavedFileNameMandalaParameter);
  // A name is looked for in both lists, so the caller need not know whether the work is a page or
  // a mandala.
  if (EraseFirst(mandalas, fileName)) {
    StoredStringArray::Write(ColoringParameters::SavedFileNameMandalaParameter, mandalas);
  }

  Preferences().DeleteKey(fileName);
  JsonUtil::RemoveWorkPage(fileName);
}

// Afterwards IsCoverMandalaTexture is false and FindStoredWorks passes the mandala over, though
// its list entry is untouched. A missing file is no error, but a failing disk throws.
void SaveSystem::RemoveMandalaCoverTexture(Name fileName) const {
  std::filesystem::remove(PaintLayerFile(fileName));
}

}  // namespace content
