#include "engine/core/base64.h"

#include <glib.h>

#include "engine/core/c_handle.h"

namespace engine {

std::string EncodeBase64(std::string_view bytes) {
  const auto* data = reinterpret_cast<const guchar*>(bytes.data());
  return CHandle<gchar, g_free>(g_base64_encode(data, bytes.size())).get();
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  gsize length = 0;
  const CHandle<guchar, g_free> data(g_base64_decode(std::string(text).c_str(), &length));
  std::string bytes(data.get(), data.get() + length);
  // The decoder skips what it does not know, and the way back shows whether there was any.
  if (EncodeBase64(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace engine
