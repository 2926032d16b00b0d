// The ids and hashes of the catalogue's answers, which name files and end addresses once they pass.
#include <cstdlib>
#include <filesystem>

#include "bytes.h"
#include "content/records/server_ids.h"
#include "engine/web/url.h"

namespace {

// Whether a file named from the id, before or after decoding, stays in its folder.
bool StaysInFolder(std::string_view id) {
  const std::filesystem::path folder = "/pages";
  for (const std::string& name : {std::string(id), engine::PercentDecode(id)}) {
    const auto file = (folder / (name + ".json")).lexically_normal();
    if (file.parent_path() != folder || name.find('\0') != name.npos) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view id = fuzz::Text(data, size);
  const bool safe = content::IsSafeId(id);
  if (safe && !StaysInFolder(id)) std::abort();
  if (content::IsSafePageId(id) && !safe) std::abort();
  return 0;
}
