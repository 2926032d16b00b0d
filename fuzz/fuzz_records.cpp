// The catalogue's answers, and the saved pages' records, as the download chain and the cache read them.
#include <cstdlib>

#include "bytes.h"
#include "content/records/coloring_content_cache.h"
#include "content/records/content_records.h"
#include "content/records/record_json.h"

namespace {

// Whatever was read is written so that it reads the same again.
template <class Record>
void Check(std::string_view text) {
  const auto record = content::RecordJson<Record>::Parse(text);
  if (!record) return;
  const std::string written = content::RecordJson<Record>::Compact(*record);
  const auto again = content::RecordJson<Record>::Parse(written);
  if (!again || content::RecordJson<Record>::Compact(*again) != written) std::abort();
  (void)content::ToString(*record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  Check<content::MainBanner>(text);
  Check<content::HomeContent>(text);
  Check<content::CategoryFilter>(text);
  Check<content::CategoryContent>(text);
  Check<content::SVGContent>(text);
  Check<content::ColoringContentCache>(text);
  return 0;
}
