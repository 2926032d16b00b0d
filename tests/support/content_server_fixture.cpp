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
  PublishPages("k2", "h1", {"c2"});
  for (const std::string id : {"c1", "c2"}) {
    const std::string path = "/" + id + ".svg";
    server.Answer("/api/v1/content/" + id, ToString(SVGContent{"h1", {id, server.Url(path)}}));
    server.Answer(path, pageSvg);
  }
}

template <class Base>
void ContentServer<Base>::PublishBanners(const std::string& hash, const Ids& ids) {
  MainBanner answer{hash};
  for (int order = 0; const auto& id : ids)
    answer.banners.push_back({id, order++, PublishPicture("banner", id)});
  server.Answer(bannersPath, ToString(answer));
}

template <class Base>
void ContentServer<Base>::PublishHome(const std::string& hash, const Ids& ids) {
  HomeContent answer{hash};
  for (int order = 0; const auto& id : ids) answer.data.push_back({id, PublishPicture("home", id), order++});
  server.Answer(homePath, ToString(answer));
}

template <class Base>
void ContentServer<Base>::PublishCategories(const std::string& hash, const Ids& ids) {
  CategoryFilter answer{hash};
  for (int order = 0; const auto& id : ids) {
    answer.categories.push_back(
        {id, PublishPicture("icon", id), PublishPicture("icon", id + "-pressed"), id, order++});
  }
  server.Answer(categoriesPath, ToString(answer));
}

template <class Base>
void ContentServer<Base>::PublishPages(const std::string& category, const std::string& hash, const Ids& ids) {
  CategoryContent answer{hash};
  for (int order = 0; const auto& id : ids)
    answer.contents.push_back({id, PublishPicture(category, id), order++});
  server.Answer("/api/v1/category/" + category, ToString(answer));
}

template <class Base>
std::string ContentServer<Base>::PublishPicture(const std::string& list, const std::string& name) {
  Texture picture({static_cast<int>(name.size()) + 1, 1}, whitePixel);
  std::ranges::transform(name, picture.EditAll().begin(), [](std::uint8_t c) { return Rgba{c, 0, 0, 255}; });
  const std::string path = fmt::format("/{}/{}.png", list, name);
  server.Answer(path, EncodePng(picture));
  return server.Url(path);
}

template class ContentServer<EngineTest>;
template class ContentServer<Journey>;

}  // namespace support
