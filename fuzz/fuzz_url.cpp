// Addresses from links, catalogue records and replies: taking them apart and decoding them.
#include "bytes.h"
#include "engine/web/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (const auto url = engine::Url::Parse(text)) (void)url->IsWeb();
  (void)engine::PercentDecode(text);
  (void)engine::UrlDecode(text);
  (void)engine::HtmlDecode(text);
  return 0;
}
