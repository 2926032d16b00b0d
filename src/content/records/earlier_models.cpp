/*
 * Gives the earlier layout's record types their tables of JSON keys, then instantiates the
 * indented writer for five of them. Write() in record_fields.h walks a table from first to last,
 * so the order of the fields here is the order of the keys in the text.
 */
#include "content/records/earlier_models.h"

#include "content/records/record_fields.h"

namespace content {

// It has no writer of its own below: it is reached as the element of the lists in Collection and
// Banner. Without this table Write() would take its last branch for it, which cannot turn a struct
// into JSON.
template <>
constexpr auto fields<models::localizedString> = std::tuple{
    Field{"language", &models::localizedString::language}, Field{"text", &models::localizedString::text}};

template <>
constexpr auto fields<models::Contents> = std::tuple{
    Field{"id", &models::Contents::id},           Field{"version", &models::Contents::version},
    Field{"svg_url", &models::Contents::svg_url}, Field{"thumbnail_url", &models::Contents::thumbnail_url},
    Field{"is_free", &models::Contents::is_free}, Field{"is_new", &models::Contents::is_new}};

template <>
constexpr auto fields<models::PanelData> =
    std::tuple{Field{"type", &models::PanelData::type}, Field{"data_id", &models::PanelData::data_id}};

// contents_count is written as stored; nothing here compares it with the length of contents_list.
template <>
constexpr auto fields<models::Collection> = std::tuple{
    Field{"id", &models::Collection::id}, Field{"title", &models::Collection::title},
    Field{"type", &models::Collection::type}, Field{"contents_count", &models::Collection::contents_count},
    Field{"contents_list", &models::Collection::contents_list}};

template <>
constexpr auto fields<models::Banner> = std::tuple{
    Field{"id", &models::Banner::id}, Field{"title", &models::Banner::title},
    Field{"image_phone_url", &models::Banner::image_phone_url},
    Field{"image_pad_url", &models::Banner::image_pad_url}, Field{"on_click", &models::Banner::on_click}};

template <>
constexpr auto fields<models::Meta> =
    std::tuple{Field{"data_url", &models::Meta::data_url}, Field{"version", &models::Meta::version},
               Field{"checksum", &models::Meta::checksum}};

// Callers that include only record_json.h see a mere declaration, so the definition must be
// emitted here. ToString() needs no more than Indented().
template std::string RecordJson<models::Contents>::Indented(const models::Contents&);
template std::string RecordJson<models::PanelData>::Indented(const models::PanelData&);
template std::string RecordJson<models::Collection>::Indented(const models::Collection&);
template std::string RecordJson<models::Banner>::Indented(const models::Banner&);
template std::string RecordJson<models::Meta>::Indented(const models::Meta&);

}  // namespace content
