/*
 * Checks that the cache keeps what it was given first: a second banner of the same order or a
 * second list for the same category changes nothing, and an unknown key gives nothing.
 */
#include "content/cache/content_cache_storage_manager.h"
#include "support/engine_fixture.h"

namespace content {
namespace {

using testing::IsEmpty;

using ContentCache = support::EngineTest;

TEST_F(ContentCache, KeepsTheFirstEntryForEachOrderAndEachCategory) {
  auto& cache = ContentCacheStorageManager::Instance();
  EXPECT_THAT(cache.GetMainBannerCache(), IsEmpty());
  EXPECT_FALSE(cache.IsCategoryContentCacheExists("k3") || cache.GetCategoryContentCache("k3"));

  // Both banners have order 0, which is the key, and their ids tell which of them stayed.
  cache.SetMainBannerCache({.id = "b1", .order = 0}, nullptr);
  cache.SetMainBannerCache({.id = "b2", .order = 0}, nullptr);
  cache.SetCategoryContentCache("k3", {{{.id = "a"}, nullptr}});
  cache.SetCategoryContentCache("k3", {{{.id = "b"}, nullptr}});

  EXPECT_EQ(cache.GetMainBannerCache().at(0).MainBanner().id, "b1");
  ASSERT_TRUE(cache.IsCategoryContentCacheExists("k3"));
  EXPECT_EQ(cache.GetCategoryContentCache("k3")->at(0).ColoringContent().id, "a");
}

}  // namespace
}  // namespace content
