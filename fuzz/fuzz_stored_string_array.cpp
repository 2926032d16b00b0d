// A list of strings kept as one preference value, which an older version of the app may have written.
#include <cstdlib>

#include "bytes.h"
#include "content/storage/stored_string_array.h"
#include "engine/storage/preferences.h"
#include "simulated_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SimulatedEngine();
  engine::Preferences().SetString("list", fuzz::Text(data, size));
  const auto values = content::StoredStringArray::Read("list");
  // Whatever was read is written so that it reads the same again.
  if (content::StoredStringArray::Write("again", values) &&
      content::StoredStringArray::Read("again") != values)
    std::abort();
  return 0;
}
