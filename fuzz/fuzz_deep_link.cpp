// Links that open the app by its own scheme, and their queries.
#include <stdexcept>

#include "bytes.h"
#include "framework/app/ob_deep_link_parser.h"
#include "simulated_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SimulatedEngine();
  try {
    framework::ObDeepLinkParser link(fuzz::Text(data, size));
    link.ParsingURLQuery();
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
