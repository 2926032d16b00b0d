#pragma once

#include <string_view>

// Ids and hashes come from the server and are used unchanged, so they are checked first.
namespace content {

// Whether the text can end a path without leaving its folder, and an address without changing what it means.
[[nodiscard]] bool IsSafeId(std::string_view id);

// The folder of the category icons also holds the folder of the categories' page lists.
inline constexpr std::string_view pageListFolder = "Content";

// A category's id also names its icons, beside that folder, so it may not be the folder's name.
[[nodiscard]] bool IsSafeCategoryId(std::string_view id);

// A page's id is a preference key as well: it must be none of the app's own, nor the name of a saved work.
[[nodiscard]] bool IsSafePageId(std::string_view id);

}  // namespace content
