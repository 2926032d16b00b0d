#pragma once

#include <optional>
#include <string_view>

#include "content/records/coloring_content_cache.h"
#include "content/records/older_records.h"

namespace content {

// The record of each saved page, in "_JsonFiles/ID.json". The newer and older screens write different records
// to the same file, and each reads what it knows of the other's. Any thread may call these.
class JsonUtil {
 public:
  // Throws for an id that is not safe and when the disk fails. None is only logged.
  static void SaveJsonObj(const std::optional<ColoringContentCache>& record);
  static void SaveJsonObj(const std::optional<older::ObDetailedData>& record);
  [[nodiscard]] static bool HasJsonObj(std::string_view contentID);
  static void RemoveJsonObj(std::string_view contentID);

  // By content id. None when the file is missing or unreadable.
  [[nodiscard]] static std::optional<ColoringContentCache> GetJsonObj(std::string_view fileName);
  [[nodiscard]] static std::optional<ColoringContent> GetJsonObjLegacy(std::string_view fileName) {
    return GetJsonObj(fileName);
  }

  // Which page a saved work colours, kept beside the preferences' keys so that a work outlives a damaged
  // store. Throws like SaveJsonObj; none when the file is missing or names no safe id.
  static void SaveWorkPage(std::string_view fileName, std::string_view contentID);
  [[nodiscard]] static std::optional<std::string> GetWorkPage(std::string_view fileName);
  static void RemoveWorkPage(std::string_view fileName);
};

}  // namespace content
