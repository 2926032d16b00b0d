/*
 * Copies valid text as it is and leaves only the rest to GLib's repair, whose buffer is freed
 * here.
 */
#include "engine/core/utf8.h"

#include <glib.h>

#include "engine/core/c_handle.h"

namespace engine {

std::string ValidUtf8(std::string_view bytes) {
  if (g_utf8_validate_len(bytes.data(), bytes.size(), nullptr)) return std::string(bytes);
  const CHandle<char, g_free> valid(g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())));
  return valid.get();
}

}  // namespace engine
