/*
 * Reads the catalogue's JSON into a Manifest and refuses one whose parts do not fit together. Load
 * parses the text with the converters that the macros make and hands the result to Check, so a
 * caller gets a checked Manifest or an exception. A broken rule throws at once, so only the first
 * is reported.
 */
#include "catalogue/manifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "content/records/server_ids.h"
#include "engine/storage/files.h"

namespace catalogue {

// A key left out of a banner, category or page keeps the struct's default, so `home` may be
// omitted. The four top-level lists have no such default, and parsing throws without them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Manifest::Banner, id, category)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Manifest::Category, id, title, all)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Manifest::Page, id, category, home, badge)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Manifest, languages, banners, categories, pages)

namespace {

void Require(bool holds, std::string_view id, std::string_view complaint) {
  if (!holds) throw std::runtime_error(fmt::format("\"{}\" {}", id, complaint));
}

std::set<std::string> CheckedIds(const auto& items, bool (*isSafe)(std::string_view)) {
  std::set<std::string> ids;
  for (const auto& item : items) {
    Require(isSafe(item.id), item.id, "cannot be an id");
    Require(ids.insert(item.id).second, item.id, "is listed twice");
  }
  return ids;
}

void Check(const Manifest& manifest) {
  CheckedIds(manifest.banners, content::IsSafeId);
  CheckedIds(manifest.pages, content::IsSafePageId);
  const auto categories = CheckedIds(manifest.categories, content::IsSafeCategoryId);
  for (const auto& page : manifest.pages) {
    Require(categories.contains(page.category), page.id, "is in no known category");
  }
  for (const auto& [id, category] : manifest.banners) {
    Require(category.empty() || categories.contains(category), id, "opens no known category");
  }
  // AddCategories in the site builder looks titles up with at(), which throws for a language that
  // is not there.
  for (const auto& category : manifest.categories) {
    for (const auto& language : manifest.languages) {
      Require(category.title.contains(language), category.id, "has no title in " + language);
    }
  }
}

}  // namespace

Manifest Manifest::Load(const std::filesystem::path& file) {
  try {
    const auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("cannot be read");
    auto manifest = nlohmann::json::parse(*text).get<Manifest>();
    Check(manifest);
    return manifest;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace catalogue
