/*
 * Ties the JSON keys of the catalogue's records to their members and instantiates the reader and
 * writer for each. Parse() turns text into a JSON tree, and Read() looks up each key of the table
 * in it; Write() goes through the same table the other way. Records inside records work by
 * recursion, each through its own table. The tables must stand before the instantiations, since a
 * specialization has to be declared before its first use.
 */
#include "content/records/record_json.h"

#include "content/records/coloring_content_cache.h"
#include "content/records/record_fields.h"

namespace content {

// Keys are matched exactly, upper and lower case included, and the strings are independent of the
// member names: renaming a member leaves the JSON as it was.
template <>
constexpr auto fields<SchemeOnPlatform> = std::tuple{Field{"urlScheme", &SchemeOnPlatform::urlScheme},
                                                     Field{"actionUrl", &SchemeOnPlatform::actionUrl}};

template <>
constexpr auto fields<StoreClickAction> =
    std::tuple{Field{"ios", &StoreClickAction::ios}, Field{"android", &StoreClickAction::android}};

// A wrong type in one field fails the whole banner. With "id": 7 the number does not match a
// string, so the banner is skipped with a warning while its neighbours in the list stay.
template <>
constexpr auto fields<Banner> =
    std::tuple{Field{"id", &Banner::id},
               Field{"order", &Banner::order},
               Field{"image", &Banner::image},
               Field{"hasClickAction", &Banner::hasClickAction},
               Field{"clickActionOpenLink", &Banner::clickActionOpenLink},
               Field{"clickActionOpenCategoryCode", &Banner::clickActionOpenCategoryCode},
               Field{"clickActionOpenApp", &Banner::clickActionOpenApp}};

template <>
constexpr auto fields<HomeContentData> = std::tuple{Field{"id", &HomeContentData::id},
                                                    Field{"thumbnail", &HomeContentData::thumbnail},
                                                    Field{"order", &HomeContentData::order},
                                                    Field{"badge", &HomeContentData::badge},
                                                    Field{"is_free", &HomeContentData::is_free},
                                                    Field{"is_new", &HomeContentData::is_new},
                                                    Field{"is_daily", &HomeContentData::is_daily}};

template <>
constexpr auto fields<Category> = std::tuple{Field{"id", &Category::id},
                                             Field{"img", &Category::img},
                                             Field{"img_pressed", &Category::img_pressed},
                                             Field{"title", &Category::title},
                                             Field{"order", &Category::order},
                                             Field{"is_all", &Category::is_all},
                                             Field{"is_free", &Category::is_free}};

template <>
constexpr auto fields<ColoringContent> =
    std::tuple{Field{"id", &ColoringContent::id},         Field{"thumbnail", &ColoringContent::thumbnail},
               Field{"order", &ColoringContent::order},   Field{"is_free", &ColoringContent::is_free},
               Field{"is_new", &ColoringContent::is_new}, Field{"is_daily", &ColoringContent::is_daily}};

template <>
constexpr auto fields<SVGData> =
    std::tuple{Field{"id", &SVGData::id}, Field{"svg", &SVGData::svg}, Field{"is_free", &SVGData::is_free},
               Field{"is_new", &SVGData::is_new}};

// "banners": null gives an empty list, as a null leaves the default, but "banners": {} fails the
// whole answer, because a list must be an array.
template <>
constexpr auto fields<MainBanner> =
    std::tuple{Field{"hash", &MainBanner::hash}, Field{"banners", &MainBanner::banners}};

template <>
constexpr auto fields<HomeContent> =
    std::tuple{Field{"hash", &HomeContent::hash}, Field{"data", &HomeContent::data}};

template <>
constexpr auto fields<CategoryFilter> =
    std::tuple{Field{"hash", &CategoryFilter::hash}, Field{"categories", &CategoryFilter::categories}};

template <>
constexpr auto fields<CategoryContent> =
    std::tuple{Field{"hash", &CategoryContent::hash}, Field{"contents", &CategoryContent::contents}};

// Here data is a single record and no list, so one wrong type inside it fails the answer instead
// of costing an element.
template <>
constexpr auto fields<SVGContent> =
    std::tuple{Field{"hash", &SVGContent::hash}, Field{"data", &SVGContent::data}};

// Pointers to members of ColoringContent also apply to a type derived from it, so its table serves
// here. Whatever the derived type adds is neither read nor written. This must come after the table
// it copies.
template <>
constexpr auto fields<ColoringContentCache> = fields<ColoringContent>;

// Emits Parse(), Compact() and Indented() for callers that see only the declarations. A new record
// needs both a table above and a line here.
template struct RecordJson<SchemeOnPlatform>;
template struct RecordJson<StoreClickAction>;
template struct RecordJson<Banner>;
template struct RecordJson<HomeContentData>;
template struct RecordJson<Category>;
template struct RecordJson<ColoringContent>;
template struct RecordJson<SVGData>;
template struct RecordJson<MainBanner>;
template struct RecordJson<HomeContent>;
template struct RecordJson<CategoryFilter>;
template struct RecordJson<CategoryContent>;
template struct RecordJson<SVGContent>;
template struct RecordJson<ColoringContentCache>;

}  // namespace content
