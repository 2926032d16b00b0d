#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "framework/services/json_values.h"

namespace framework {

// One downloadable content file of the content list.
struct ObDLCInfo {
  int nID = 0;
  std::uint64_t fileSize = 0;
  // In upper case, such as "EN".
  std::string contentsLanguage;
  // As the server states it; nothing computes it.
  std::string checksum;
  // Its last "."-separated part is the file's extension.
  std::string downloadURL;

  bool operator==(const ObDLCInfo&) const = default;
};

// What the patch step read from the version file and the content list, for the rest of the run. A later run
// of the step replaces each part that it reads again.
struct ObPatchDataContainer {
  // A server's file may hold a great many events, so a scan shares the list rather than copying it, and it
  // stays whole for the scan however the step replaces it meanwhile.
  using EventList = std::shared_ptr<const std::vector<Json>>;

  static inline engine::RunState<std::optional<Json>> joAppInfo;
  static inline engine::RunState<std::optional<Json>> joCdnListData;
  // The server's event popups, in file order; none until a version file is read.
  static inline engine::RunState<EventList> joEventListData;
  static inline engine::RunState<std::optional<std::vector<ObDLCInfo>>> lstDLCInfo;
  static inline engine::RunState<std::string> strAppNotice;
  static inline engine::RunState<int> nAppVersion{1};

  [[nodiscard]] static bool isValidPatchData() {
    return joAppInfo->has_value() && joCdnListData->has_value() && *joEventListData != nullptr;
  }
};

}  // namespace framework
