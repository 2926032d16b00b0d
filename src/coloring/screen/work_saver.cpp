#include "coloring/screen/work_saver.h"

#include <fmt/format.h>

#include <algorithm>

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
  return Preferences().HasKey(fileName) || IsListed(ColoringParameters::SavedFileNameParameter, fileName) ||
         IsListed(ColoringParameters::SavedFileNameMandalaParameter, fileName) ||
         TextureSaver::HasPictures(fileName);
}

std::string NewWorkName(LocalTime time) {
  for (;; time += std::chrono::seconds(1)) {
    std::string name = FormatTime(time, "%y%m%d%H%M%S") + ".jpg";
    if (!IsWorkNameInUse(name)) return name;
  }
}

namespace {

template <class Record>
SavedWork SavePage(const WorkLayers& layers, const Record& record, const std::string& known,
                   int thumbnailResolution) {
  // The record and the page's name go first: once the pictures are replaced, nothing is left to fail a later
  // save.
  content::JsonUtil::SaveJsonObj(record);
  const std::string fileName = known.empty() ? NewWorkName(Time().LocalNow()) : known;
  content::JsonUtil::SaveWorkPage(fileName, record.id);
  SavedWork work = WritePictures(layers, fileName, thumbnailResolution, false);
  if (!known.empty()) return work;
  Preferences().SaveOrRevert([&] {
    List(ColoringParameters::SavedFileNameParameter, work.fileName);
    Preferences().SetString(work.fileName, record.id);
    Preferences().SetString(record.id, work.fileName);
  });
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
  if (fileName.empty()) fileName = NewWorkName(Time().LocalNow());
  SavedWork work = WritePictures(layers, std::move(fileName), thumbnailResolution, true);
  Preferences().SaveOrRevert([&] { List(ColoringParameters::SavedFileNameMandalaParameter, work.fileName); });
  return work;
}

}  // namespace coloring
