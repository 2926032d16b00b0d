/*
 * Saves a coloured work as a set of pictures under one file name and makes that name known in the
 * preferences. The layers are merged into an export and a thumbnail, which are written together
 * with the untouched paint layer. Pages also store their record and the link from work to page,
 * while mandalas store their line art. On a first save a guard stands over the files until the
 * name is listed, so an exception on the way removes them again.
 */
#include "coloring/screen/work_saver.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "content/storage/json_util.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "painting/canvas/texture_utils.h"
#include "painting/saver/texture_saver.h"

namespace coloring {

using namespace engine;
using framework::ColoringParameters;
using painting::TextureSaver;
using painting::TextureUtils;

namespace {

bool IsListed(std::string_view key, std::string_view fileName) {
  const auto names = content::StoredStringArray::Read(key);
  return std::ranges::find(names, fileName) != names.end();
}

// Appends the name unless the list has it. The caller commits.
void List(std::string_view key, const std::string& fileName) {
  auto names = content::StoredStringArray::Read(key);
  if (std::ranges::find(names, fileName) != names.end()) return;
  names.push_back(fileName);
  // Thrown inside SaveOrRevert, this leaves the save before Done is reached, so a first save is
  // also cleared from disk.
  if (!content::StoredStringArray::Write(key, names)) {
    throw std::invalid_argument(fmt::format("\"{}\" cannot be listed", fileName));
  }
}

struct Composed {
  TexturePtr exportTexture;
  TexturePtr thumbnail;
};

// The thumbnail is taken before the watermark goes on.
Composed Compose(const WorkLayers& layers, int thumbnailResolution) {
  // A copy, because the merges below draw into it while the paint layer itself must be saved
  // without cover or watermark.
  auto picture = std::make_shared<Texture>(layers.paintLayer);
  TextureUtils::MergeTexture(*picture, layers.cover);
  TexturePtr thumbnail = TextureUtils::ScaleTexture(*picture, thumbnailResolution, thumbnailResolution);
  TextureUtils::MergeTexture(*picture, layers.watermark);
  return {std::move(picture), std::move(thumbnail)};
}

SavedWork WritePictures(const WorkLayers& layers, std::string fileName, int thumbnailResolution,
                        bool keepsLineArt) {
  const Composed composed = Compose(layers, thumbnailResolution);
  std::vector<TextureSaver::Picture> pictures{{TextureSaver::exportPrefix, *composed.exportTexture},
                                              {TextureSaver::thumbnailPrefix, *composed.thumbnail},
                                              {TextureSaver::savedPrefix, layers.paintLayer}};
  if (keepsLineArt) pictures.push_back({TextureSaver::linePrefix, *layers.cover});
  TextureSaver::SaveTogether(pictures, fileName);
  return {std::move(fileName), composed.exportTexture};
}

}  // namespace

bool IsWorkNameInUse(std::string_view fileName) {
  // Pages and mandalas draw their names from the same pool, so both lists count, as do pictures on
  // disk that no list mentions.
  return Preferences().HasKey(fileName) || IsListed(ColoringParameters::SavedFileNameParameter, fileName) ||
         IsListed(ColoringParameters::SavedFileNameMandalaParameter, fileName) ||
         TextureSaver::HasPictures(fileName);
}

std::string NewWorkName(LocalTime time) {
  // The time moves on, not the text, so when the name ending in 59 is taken, the next one tried
  // belongs to the following minute and ends in 00.
  for (;; time += std::chrono::seconds(1)) {
    std::string name = FormatTime(time, "%y%m%d%H%M%S") + ".jpg";
    if (!IsWorkNameInUse(name)) return name;
  }
}

namespace {

// Takes away what a first save wrote unless it is told that the save is done, so that a failed one leaves no
// unlisted work to fill the disk that the next try needs.
class FirstSave {
 public:
  // With the page whose record the save writes, unless one was there before.
  FirstSave(std::string fileName, std::string newRecord)
      : fileName_(std::move(fileName)), newRecord_(std::move(newRecord)) {}
  // A copy would run the clean-up a second time, and could do so for a save that succeeded.
  FirstSave(const FirstSave&) = delete;
  FirstSave& operator=(const FirstSave&) = delete;
  // Runs on the way out of a failed save too. An empty newRecord_ means that the page had a record
  // before, which other works may need, so it stays.
  ~FirstSave() {
    if (done_) return;
    TextureSaver::RemovePictures(fileName_);
    content::JsonUtil::RemoveWorkPage(fileName_);
    if (!newRecord_.empty()) content::JsonUtil::RemoveJsonObj(newRecord_);
  }

  void Done() { done_ = true; }

 private:
  std::string fileName_;
  std::string newRecord_;
  bool done_ = false;
};

template <class Record>
SavedWork SavePage(const WorkLayers& layers, const Record& record, const std::string& known,
                   int thumbnailResolution) {
  const std::string fileName = known.empty() ? NewWorkName(Time().LocalNow()) : known;
  std::optional<FirstSave> first;
  // The guard is set before anything is written. HasJsonObj in particular must be asked before
  // SaveJsonObj, after which it would find the new record and the guard would leave it behind.
  if (known.empty()) {
    first.emplace(fileName, content::JsonUtil::HasJsonObj(record.id) ? std::string() : record.id);
  }
  // The record and the page's name go first: once the pictures are replaced, nothing is left to fail a later
  // save.
  content::JsonUtil::SaveJsonObj(record);
  content::JsonUtil::SaveWorkPage(fileName, record.id);
  SavedWork work = WritePictures(layers, fileName, thumbnailResolution, false);
  // A work saved before is already listed and has its keys.
  if (!first) return work;
  Preferences().SaveOrRevert([&] {
    List(ColoringParameters::SavedFileNameParameter, work.fileName);
    // The two keys point at each other: the file name leads to the page, and the page's id to the
    // file name, which SavePageWork looks up to recognise a later save.
    Preferences().SetString(work.fileName, record.id);
    Preferences().SetString(record.id, work.fileName);
  });
  first->Done();
  return work;
}

}  // namespace

SavedWork SavePageWork(const WorkLayers& layers, const content::ColoringContentCache& record,
                       int thumbnailResolution) {
  return SavePage(layers, record, Preferences().GetString(record.id), thumbnailResolution);
}

SavedWork SavePageWork(const WorkLayers& layers, const content::older::ObDetailedData& record,
                       std::string fileName, int thumbnailResolution) {
  return SavePage(layers, record, fileName, thumbnailResolution);
}

SavedWork SaveMandalaWork(const WorkLayers& layers, std::string fileName, int thumbnailResolution) {
  std::optional<FirstSave> first;
  if (fileName.empty()) {
    fileName = NewWorkName(Time().LocalNow());
    // The guard needs its own copy, as the name is moved away below.
    first.emplace(fileName, std::string());
  }
  SavedWork work = WritePictures(layers, std::move(fileName), thumbnailResolution, true);
  // Runs on later saves as well, where List finds the name and adds nothing.
  Preferences().SaveOrRevert([&] { List(ColoringParameters::SavedFileNameMandalaParameter, work.fileName); });
  if (first) first->Done();
  return work;
}

}  // namespace coloring
