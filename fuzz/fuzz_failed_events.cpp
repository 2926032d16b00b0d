// The file of events that the log server has not taken yet, read back at the next launch.
#include <cstdlib>

#include "bytes.h"
#include "framework/services/log/event_formats.h"
#include "simulated_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SimulatedEngine();
  const auto events = framework::ReadFailedEvents(fuzz::Text(data, size));
  if (!events) return 0;
  // Whatever was read is written so that it reads the same again.
  const std::string written = framework::WriteFailedEvents(*events);
  const auto again = framework::ReadFailedEvents(written);
  if (!again || framework::WriteFailedEvents(*again) != written) std::abort();
  return 0;
}
