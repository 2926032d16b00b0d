// The version file, with the events that it lists, and the content list that it names.
#include "bytes.h"
#include "engine/core/guard.h"
#include "framework/services/patch/ob_patcher_data_parsor.h"
#include "simulated_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SimulatedEngine();
  const std::string text(fuzz::Text(data, size));
  framework::ObPatcherDataParsor parser;
  // A file that lacks what it must have throws out of the routine, which ends the reading.
  fuzz::RunRoutine(parser.ParsingPathcerDataFromText(text));
  fuzz::RunRoutine(parser.CreateCdnDataList(text));
  (void)engine::TakeEscapes();
  return 0;
}
