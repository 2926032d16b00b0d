#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/records/coloring_content_cache.h"
#include "content/records/older_records.h"
#include "engine/graphics/texture.h"
#include "engine/scene/clock.h"

namespace coloring {

// The file name of a work first saved at that time: "yyMMddHHmmss.jpg", or the next second that no work has
// taken yet.
[[nodiscard]] std::string NewWorkName(engine::LocalTime time);
[[nodiscard]] bool IsWorkNameInUse(std::string_view fileName);

// What a save is made of. The cover lies over the paint layer, and the watermark over both in the export
// only.
struct WorkLayers {
  const engine::Texture& paintLayer;
  engine::TexturePtr cover;
  engine::TexturePtr watermark;
};

// What is on disk once a save has returned.
struct SavedWork {
  std::string fileName;
  engine::TexturePtr exportTexture;
};

// Writes a page's record and which page the work colours, then its export, thumbnail and paint layer, then
// on a first save makes its name known in the list and the two keys, durably. A failure throws and leaves
// every earlier work as it was, the one being saved included.
SavedWork SavePageWork(const WorkLayers& layers, const content::ColoringContentCache& record,
                       int thumbnailResolution);
// The same for the older screens, which know the work's name from their carrier (empty for a first save) and
// keep the older record.
SavedWork SavePageWork(const WorkLayers& layers, const content::older::ObDetailedData& record,
                       std::string fileName, int thumbnailResolution);

// The same for a mandala, whose cover is its line art and is kept too. It has no keys and no record. An empty
// name asks for a new one.
SavedWork SaveMandalaWork(const WorkLayers& layers, std::string fileName, int thumbnailResolution);

}  // namespace coloring
