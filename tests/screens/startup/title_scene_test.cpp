#include <chrono>

#include "content/cache/content_cache_storage_manager.h"
#include "framework/app/coloring_parameters.h"
#include "support/content_server_fixture.h"

namespace screens {
namespace {

using namespace engine;
using namespace testing;
using content::ContentCacheStorageManager;
using framework::ColoringParameters;

// The whole app from its title scene, over the test server's catalogue. A plain scene stands in for the main
// screen.
class TitleScene : public support::ContentServerJourney {
 protected:
  TitleScene() { options.firstScene = ColoringParameters::TitleScene; }

  // In seconds of real time.
  double SecondsToTheMainScreen() {
    const auto start = std::chrono::steady_clock::now();
    Relaunch();
    Scenes().Register(ColoringParameters::MainScene, [](Object&) {});
    EXPECT_TRUE(RunUntil([] { return Scenes().CurrentName() == ColoringParameters::MainScene; }));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // Banners, home pages, categories and the pages of k1 and k2.
  static std::vector<std::size_t> CatalogueSizes() {
    const auto& cache = ContentCacheStorageManager::Instance();
    std::vector<std::size_t> sizes{cache.GetMainBannerCache().size(), cache.GetHomeContentCache().size(),
                                   cache.GetCategoryFilterCache().size()};
    for (const char* category : {"k1", "k2"}) {
      const auto* pages = cache.GetCategoryContentCache(category);
      sizes.push_back(pages ? pages->size() : 0);
    }
    return sizes;
  }
};

TEST_F(TitleScene, APictureHostThatNeverAnswersHoldsTheChildForAboutOneTimeOut) {
  constexpr double timeout = 1;
  SetTimeout(timeout);
  const std::vector<std::string> pictures{
      "/banner/b1.png", "/banner/b2.png",       "/home/c1.png",         "/home/c2.png", "/icon/k1.png",
      "/icon/k2.png",   "/icon/k1-pressed.png", "/icon/k2-pressed.png", "/k1/c1.png",   "/k1/c2.png",
      "/k2/c2.png"};
  for (const std::string& picture : pictures) server.Stall(picture);
  // Eleven pictures one after another would take eleven.
  EXPECT_LT(SecondsToTheMainScreen(), 5 * timeout);
  EXPECT_THAT(CatalogueSizes(), ElementsAre(0, 0, 0, 0, 0));

  Publish();
  SecondsToTheMainScreen();
  EXPECT_THAT(CatalogueSizes(), ElementsAre(2, 2, 2, 2, 1)) << "the next start fetches them";
}

}  // namespace
}  // namespace screens
