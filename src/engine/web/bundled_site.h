#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/web/request.h"

namespace engine {

// The reserved host that is answered from the folder "site" among the assets, without a socket.
inline constexpr std::string_view bundledHost = "bundled.invalid";

// The file that an address of the bundled site stands for, whether or not it exists. None for another host
// and for a path that would leave the site.
[[nodiscard]] std::optional<std::filesystem::path> BundledFile(std::string_view url);

namespace detail {
// Answers a GET with the file, and accepts and drops any POST.
void AnswerFromBundledSite(std::shared_ptr<Exchange> exchange);
}  // namespace detail

}  // namespace engine
