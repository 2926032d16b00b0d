#pragma once

#include <string_view>

// Only absolute addresses count, and never those of files.
namespace device {

[[nodiscard]] bool CanOpenLink(std::string_view url);

// A page of the bundled site opens in the window, and any other address in the desktop's program for it. When
// there is none, a toast says so and the answer is false.
bool OpenLink(std::string_view url);

// For a page that must stay open once the app has gone: the desktop's program opens any address, a page of
// the bundled site by its file. False, with a log line, when there is no program for it.
bool OpenLinkOutside(std::string_view url);

}  // namespace device
