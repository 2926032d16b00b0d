/*
 * Turns short lists of ids into the JSON answers and pictures of a content host. The constructor
 * points the settings at the server and publishes the small catalogue; a test may then replace
 * single lists or stall paths. Each list method publishes its pictures while it builds the
 * records, so no record names a picture that has no answer.
 */
#include "support/content_server_fixture.h"

#include "content/records/content_records.h"
#include "content/records/record_json.h"
#include "engine/graphics/codecs.h"

namespace support {

using namespace content;
using namespace engine;

template <class Base>
ContentServer<Base>::ContentServer() {
  SetTimeout(15);
  Publish();
}

template <class Base>
void ContentServer<Base>::SetTimeout(double seconds) {
  // Replaces the whole settings string, so other settings made earlier are lost. The doubled
  // braces are how fmt writes a single one.
  this->config.settings =
      fmt::format(R"({{"contentHost": "{}", "caFile": "{}", "requestTimeoutSeconds": {}}})", server.Host(),
                  server.CertificateFile(), seconds);
}

template <class Base>
void ContentServer<Base>::Publish() {
  server.Answer(languagesPath, R"(["en", "ko"])");
  PublishBanners("h1", {"b1", "b2"});
  PublishHome("h1", {"c1", "c2"});
  PublishCategories("h1", {"k1", "k2"});
  PublishPages("k1", "h1", {"c1", "c2"});
  // Page c2 is in both categories but has a picture in each, /k1/c2.png and /k2/c2.png, because
  // the list is part of the path.
  PublishPages("k2", "h1", {"c2"});
  for (const std::string id : {"c1", "c2"}) {
    const std::string path = "/" + id + ".svg";
    server.Answer("/api/v1/content/" + id, ToString(SVGContent{"h1", {id, server.Url(path)}}));
    server.Answer(path, pageSvg);
  }
}

namespace {

int OrderAt(const std::vector<int>& orders, std::size_t i) {
  // Orders are given for all ids or for none: two ids with the orders {5} throw at the second.
  return orders.empty() ? static_cast<int>(i) : orders.at(i);
}

}  // namespace

template <class Base>
void ContentServer<Base>::PublishBanners(const std::string& hash, const Ids& ids, const Orders& orders) {
  MainBanner answer{hash};
  for (std::size_t i = 0; i < ids.size(); ++i)
    answer.banners.push_back({ids[i], OrderAt(orders, i), PublishPicture("banner", ids[i])});
  server.Answer(bannersPath, ToString(answer));
}

template <class Base>
void ContentServer<Base>::PublishHome(const std::string& hash, const Ids& ids, const Orders& orders) {
  HomeContent answer{hash};
  for (std::size_t i = 0; i < ids.size(); ++i)
    answer.data.push_back({ids[i], PublishPicture("home", ids[i]), OrderAt(orders, i)});
  server.Answer(homePath, ToString(answer));
}

template <class Base>
void ContentServer<Base>::PublishCategories(const std::string& hash, const Ids& ids, const Orders& orders) {
  CategoryFilter answer{hash};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string& id = ids[i];
    // Each category needs two pictures: k1 gets /icon/k1.png and /icon/k1-pressed.png. Its id also
    // serves as the text in the fourth field.
    answer.categories.push_back(
        {id, PublishPicture("icon", id), PublishPicture("icon", id + "-pressed"), id, OrderAt(orders, i)});
  }
  server.Answer(categoriesPath, ToString(answer));
}

template <class Base>
void ContentServer<Base>::PublishPages(const std::string& category, const std::string& hash, const Ids& ids,
                                       const Orders& orders) {
  CategoryContent answer{hash};
  for (std::size_t i = 0; i < ids.size(); ++i)
    answer.contents.push_back({ids[i], PublishPicture(category, ids[i]), OrderAt(orders, i)});
  server.Answer("/api/v1/category/" + category, ToString(answer));
}

template <class Base>
std::string ContentServer<Base>::PublishPicture(const std::string& list, const std::string& name) {
  // Each character becomes the red of one pixel, and one pixel more keeps the width above zero for
  // an empty name. "b1" gives a 3x1 picture with reds 98 and 49 and then whitePixel, so different
  // names give different pictures.
  Texture picture({static_cast<int>(name.size()) + 1, 1}, whitePixel);
  std::ranges::transform(name, picture.EditAll().begin(), [](std::uint8_t c) { return Rgba{c, 0, 0, 255}; });
  const std::string path = fmt::format("/{}/{}.png", list, name);
  server.Answer(path, EncodePng(picture));
  return server.Url(path);
}

// The members are defined here and not in the header, so a further base needs its own line or its
// tests will not link.
template class ContentServer<EngineTest>;
template class ContentServer<Journey>;

}  // namespace support
