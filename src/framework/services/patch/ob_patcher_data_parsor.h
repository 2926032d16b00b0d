#pragma once

#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/routine.h"
#include "framework/services/json_values.h"

namespace framework {

// Reads the version file into ObPatchDataContainer, tells the user of a newer app version, and fetches the
// content list that the file names. A file that lacks what it must have throws, which ends the reading; an
// entry of its events that is no object is only left out.
class ObPatcherDataParsor {
 public:
  // The main screen runs the step at each entry, mostly with the text read before, whose parts are then kept
  // as they are rather than parsed again. The alerts and the content list come each time.
  engine::Routine ParsingPathcerDataFromText(std::string text);
  // The update and notice alerts. They do not wait for the user.
  engine::Routine ParsingAppInfo();
  // Opens the page of the newer version outside the app, which is about to go, and quits.
  static void ActionForceUpdate();
  engine::Routine ParsingCDNList();
  engine::Routine CreateCdnDataList(std::string text);

  // Without its events, which move to ObPatchDataContainer.
  Json joAppVersionFile;

 private:
  void StoreParts(std::string text);

  // The text whose parts ObPatchDataContainer holds, if they all come from one.
  static inline engine::RunState<std::string> partsText;
};

// The number before the first "." of the app's own version, such as 1 for "1.2.3". Throws for a version
// that does not begin with one.
[[nodiscard]] int AppMajorVersion(std::string_view version);
// The number before the first "," or "." of the server's version, such as 10 for "10,2".
[[nodiscard]] int ServerMajorVersion(std::string_view version);
// Where the newer version can be had: the setting "updateUrl", since no desktop opens a phone store's link.
[[nodiscard]] const std::string& StoreLink();

}  // namespace framework
