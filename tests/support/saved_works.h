#pragma once

#include <string>

namespace support {

// A saved work as a coloring screen leaves it: its pictures, its list entry and, for a page (one with a
// content id), its two keys and the name of its page.
void StoreWork(const std::string& fileName, const std::string& contentID, bool withThumbnail = true);

}  // namespace support
