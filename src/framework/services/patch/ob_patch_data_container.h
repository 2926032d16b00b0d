#pragma once

#include <cstdint>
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
  static inline engine::RunState<std::optional<Json>> joAppInfo;
  static inline engine::RunState<std::optional<Json>> joCdnListData;
  // The server's event popups, in file order.
  static inline engine::RunState<std::optional<std::vector<Json>>> joEventListData;
  static inline engine::RunState<std::optional<std::vector<ObDLCInfo>>> lstDLCInfo;
  static inline engine::RunState<std::string> strAppNotice;
  static inline engine::RunState<int> nAppVersion{1};

  [[nodiscard]] static bool isValidPatchData() {
    return joAppInfo->has_value() && joCdnListData->has_value() && joEventListData->has_value();
  }
};

}  // namespace framework
