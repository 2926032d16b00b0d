#pragma once

#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace support {

// An engine, or the whole app, whose content host is a test server with a small catalogue: banners b1 and b2,
// home pages c1 and c2, and the categories k1 (pages c1 and c2) and k2 (page c2). Its pictures are
// "/LIST/ID.png".
template <class Base>
class ContentServer : public Base {
 protected:
  static constexpr auto languagesPath = "/api/v1/supported-languages";
  static constexpr auto bannersPath = "/api/v1/main-banner/en";
  static constexpr auto homePath = "/api/v2/collections/en";
  static constexpr auto categoriesPath = "/api/v1/categories/en";
  static constexpr auto pageSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

  ContentServer();

  // Takes effect with the next launch.
  void SetTimeout(double seconds);

  // Answers every path of the catalogue properly again.
  void Publish();
  // Each answers one list, with elements of these ids in this order, and their pictures. Without orders they
  // run 0, 1, 2, ...
  using Ids = std::vector<std::string>;
  using Orders = std::vector<int>;
  void PublishBanners(const std::string& hash, const Ids& ids, const Orders& orders = {});
  void PublishHome(const std::string& hash, const Ids& ids, const Orders& orders = {});
  void PublishCategories(const std::string& hash, const Ids& ids, const Orders& orders = {});
  void PublishPages(const std::string& category, const std::string& hash, const Ids& ids,
                    const Orders& orders = {});

  TestServer server;

 private:
  // Returns its address. Equal names make equal pictures.
  std::string PublishPicture(const std::string& list, const std::string& name);
};

using ContentServerTest = ContentServer<EngineTest>;
using ContentServerJourney = ContentServer<Journey>;

}  // namespace support
