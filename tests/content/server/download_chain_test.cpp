/*
 * Runs the start-up download chain against a content server fixture and checks what ends up in
 * memory, on disk and in the server's request log. A start relaunches the app, lets the chain run
 * and waits until the main scene opens. Tests then compare the catalogue in memory with the full
 * one, minus the names a fault should cost. The request table ties both sides together: it gives
 * the expected order of requests and what is lost with each. Data on disk survives a relaunch, so
 * a second start in the same test shows what is reused.
 */
#include <set>

#include "content/server/server_data_cache_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "content/storage/save_system.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "support/content_server_fixture.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Everything in memory as "LIST/ID", with "?" after what has no picture.
Names Catalogue() {
  // The result is a set, so neither order nor duplicates show in it; tests that care about order
  // look at the cache itself.
  const auto& cache = ContentCacheStorageManager::Instance();
  Names names;
  for (const auto& [order, entry] : cache.GetMainBannerCache())
    names.insert("banner/" + entry.MainBanner().id);
  for (const auto& [order, entry] : cache.GetHomeContentCache())
    names.insert("home/" + entry.HomeContent().id);
  for (const auto& [order, entry] : cache.GetCategoryFilterCache())
    names.insert("icon/" + entry.CategoryFilter().id);
  // Only k1 and k2 are looked up, and the existence check comes first because the list is
  // dereferenced. A page under another category would not appear here.
  for (const std::string category : {"k1", "k2"}) {
    if (!cache.IsCategoryContentCacheExists(category)) continue;
    for (const auto& page : *cache.GetCategoryContentCache(category)) {
      names.insert(category + "/" + page.ColoringContent().id + (page.Thumbnail() ? "" : "?"));
    }
  }
  return names;
}

// The expected catalogue: nine names less those given. Whole({"k1/c2"}) has eight, and a name that
// is not in the set is ignored.
Names Whole(const Names& without = {}) {
  Names names{"banner/b1", "banner/b2", "home/c1", "home/c2", "icon/k1",
              "icon/k2",   "k1/c1",     "k1/c2",   "k2/c2"};
  for (const auto& name : without) names.erase(name);
  return names;
}

// Gives file paths relative to the folder; empty folders leave no trace. The iterator throws if
// the folder does not exist. Storing a path as a std::string relies on the implicit conversion
// that POSIX platforms have.
Names FilesIn(const fs::path& folder) {
  Names files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
  }
  return files;
}

// Each start goes through Begin and Finish, so a test can act in between while the chain is under
// way. Server answers are set before the start, and the log is read after it.
class DownloadChain : public support::ContentServerTest {
 protected:
  // Relaunches into a title scene and starts the chain.
  void Begin(bool offline = false) {
    Relaunch();
    // Drops what was logged before, so that a test sees the requests of this start alone, even
    // after several starts.
    server.TakeRequests();
    Web().SetOffline(offline);
    // The main scene brings its own download manager, which is what on-demand calls reach through
    // Instance() once the chain has ended.
    Scenes().Register("TestMainScene", [](Object& scene) { scene.Add<DataDownloadManager>(); });
    // The chain is started only after its manager and text are attached, as the fields are filled
    // in by hand here.
    Spawn([this](Object& object) {
      title = object.Add<ServerDataCacheManager>();
      title->dataDownloadManager = object.Add<DataDownloadManager>();
      title->loadingText = object.Add<Text>();
    });
    title->StartSyncColoringData();
  }

  // ASSERT_TRUE returns from this method only. If the scene never opens, the test is marked as
  // failed but its remaining checks still run.
  void Finish() {
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentName() == "TestMainScene"; }));
  }

  void RunChain() {
    Begin();
    Finish();
  }

  // Ends the app before deleting its folder, so the folder does not vanish under a running app.
  // The next start finds nothing cached.
  void ForgetData() {
    Quit();
    fs::remove_all(config.dataFolder);
  }

  using OnDemand = void (DataDownloadManager::*)(std::string, std::function<void()>, std::function<void()>);

  // Runs an on-demand operation to its end and returns which callback came first. It needs a
  // living DataDownloadManager, so a start or a spawned manager must precede it.
  bool Succeeds(OnDemand operation, const std::string& id) {
    std::vector<bool> outcomes;
    (*DataDownloadManager::Instance().*operation)(
        id, [&] { outcomes.push_back(true); }, [&] { outcomes.push_back(false); });
    // Neither callback may run before the call returns; callers can count on the answer coming
    // later.
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    return outcomes.at(0);
  }

  fs::path Cache() const { return config.dataFolder / "_CacheData"; }

  // Each request of a first start in order, and what is lost with it.
  const std::vector<std::pair<std::string, Names>> requests = {
      {languagesPath, {}},
      {bannersPath, {"banner/b1", "banner/b2"}},
      {"/banner/b1.png", {"banner/b1"}},
      {"/banner/b2.png", {"banner/b2"}},
      {homePath, {"home/c1", "home/c2"}},
      {"/home/c1.png", {"home/c1"}},
      {"/home/c2.png", {"home/c2"}},
      {categoriesPath, {"icon/k1", "icon/k2", "k1/c1", "k1/c2", "k2/c2"}},
      {"/icon/k1.png", {"icon/k1"}},
      {"/icon/k1-pressed.png", {"icon/k1"}},
      {"/icon/k2.png", {"icon/k2"}},
      {"/icon/k2-pressed.png", {"icon/k2"}},
      {"/api/v1/category/k1", {"k1/c1", "k1/c2"}},
      {"/k1/c1.png", {"k1/c1"}},
      {"/k1/c2.png", {"k1/c2"}},
      {"/api/v1/category/k2", {"k2/c2"}},
      {"/k2/c2.png", {"k2/c2"}},
  };

  Handle<ServerDataCacheManager> title;
};

TEST_F(DownloadChain, FirstStartFetchesAndStoresEverything) {
  RunChain();
  // The keys of the table are the exact sequence of requests, so adding a request to the chain
  // means adding a row in its place.
  const auto paths = std::views::keys(requests);
  EXPECT_THAT(server.TakePaths(), ElementsAreArray(paths.begin(), paths.end()));
  EXPECT_EQ(Catalogue(), Whole());
  // Each list has a folder with the answer under its hash, the pictures under their ids, and
  // "#last" naming the hash in use. A category icon takes two files, and the pages of a category
  // lie below Category/Content.
  EXPECT_EQ(FilesIn(Cache()), (Names{"MainBanner/h1.txt",
                                     "MainBanner/b1",
                                     "MainBanner/b2",
                                     "MainBanner/#last",
                                     "Home/h1.txt",
                                     "Home/c1",
                                     "Home/c2",
                                     "Home/#last",
                                     "Category/h1.txt",
                                     "Category/k1",
                                     "Category/k1-pressed",
                                     "Category/k2",
                                     "Category/k2-pressed",
                                     "Category/#last",
                                     "Category/Content/k1/h1.txt",
                                     "Category/Content/k1/c1",
                                     "Category/Content/k1/c2",
                                     "Category/Content/k1/#last",
                                     "Category/Content/k2/h1.txt",
                                     "Category/Content/k2/c2",
                                     "Category/Content/k2/#last"}));
  EXPECT_EQ(ReadFile(Cache() / "Home/#last"), "h1") << "which answer was last given";
  // The answer is stored exactly as the server sent it. This extra request does no harm, as the
  // log was already checked.
  EXPECT_EQ(ReadFile(Cache() / "Home/h1.txt"), Await(Web().Get(server.Url(homePath))).body);
  EXPECT_EQ(ColoringCacheDataStoreManager::Instance().selectedCategoryID, "k1");

  const auto& cache = ContentCacheStorageManager::Instance();
  // Page c2 is both on the home page and in k2. It was fetched from two paths, yet both entries
  // must hold the same texture, while c1 has another.
  const TexturePtr thumbnail = cache.GetHomeContentCache().at(1).Thumbnail();
  EXPECT_TRUE(thumbnail->IsCompressed());
  EXPECT_EQ(thumbnail, cache.GetCategoryContentCache("k2")->at(0).Thumbnail());
  EXPECT_NE(thumbnail, cache.GetHomeContentCache().at(0).Thumbnail());
  // The size of a string literal counts its terminating zero, so the expected width is 11 and not
  // 10.
  EXPECT_EQ(cache.GetCategoryFilterCache().at(0).PressedImg()->Width(), std::ssize("k1-pressed"));
}

TEST_F(DownloadChain, ALaterStartFetchesOnlyWhatChangedOrWasDamaged) {
  // Takes the six list requests out of the log, four of the start and one for each of two
  // categories, and leaves the pictures. Lists are asked for at every start, even when nothing has
  // changed.
  const auto pictureRequests = [this] {
    auto paths = server.TakePaths();
    EXPECT_EQ(std::erase_if(paths, [](const auto& path) { return path.starts_with("/api/"); }), 4 + 2);
    return paths;
  };
  RunChain();
  RunChain();
  EXPECT_THAT(pictureRequests(), IsEmpty());
  EXPECT_EQ(Catalogue(), Whole());

  // Three reasons to fetch again: a new hash renews both banners although their ids were already
  // stored, a deleted file is replaced, and an unreadable one is too. Everything else must come
  // from disk.
  PublishBanners("h2", {"b2", "b1"});
  fs::remove(Cache() / "Home/c2");
  WriteFile(Cache() / "Category/Content/k1/c1", "damaged");
  RunChain();
  EXPECT_THAT(pictureRequests(),
              ElementsAre("/banner/b2.png", "/banner/b1.png", "/home/c2.png", "/k1/c1.png"));
  EXPECT_EQ(Catalogue(), Whole());
  EXPECT_EQ(ContentCacheStorageManager::Instance().GetMainBannerCache().at(0).MainBanner().id, "b2");

  RunChain();
  EXPECT_THAT(pictureRequests(), IsEmpty());
}

// A server's picture may be small on the wire and huge once read. What is kept and stored is no larger than
// it is shown, also what a start of an earlier version stored at the server's size.
TEST_F(DownloadChain, APictureIsKeptAndStoredNoLargerThanItIsShown) {
  // Three sources of the same 2:1 shape, one JPEG and two PNGs, go to the places that are read
  // back below.
  const std::string huge = EncodePng(Texture({2000, 1000}, whitePixel));
  server.Answer("/banner/b1.png", ReadFile(support::Fixture("halves-2048x1024.jpg")).value());
  server.Answer("/home/c1.png", huge);
  server.Answer("/k1/c2.png", huge);
  RunChain();
  const auto sizes = [this] {
    const auto& cache = ContentCacheStorageManager::Instance();
    return std::vector<IVec2>{cache.GetMainBannerCache().at(0).Thumbnail()->Size(),
                              cache.GetHomeContentCache().at(0).Thumbnail()->Size(),
                              cache.GetCategoryContentCache("k1")->at(1).Thumbnail()->Size()};
  };
  // The shape is kept: the banner goes from 2048x1024 to three quarters, the pages from 2000x1000
  // to one quarter.
  const std::vector<IVec2> shown{{1536, 768}, {500, 250}, {500, 250}};
  EXPECT_EQ(sizes(), shown);
  // Decoding the files shows that the reduced picture is what was stored, not the one received.
  for (const auto& [file, size] : {std::pair("MainBanner/b1", shown[0]), std::pair("Home/c1", shown[1]),
                                   std::pair("Category/Content/k1/c2", shown[2])}) {
    EXPECT_EQ(DecodePicture(ReadFile(Cache() / file).value()).Size(), size) << file;
  }

  // Puts the oversized picture straight into the cache. The next start has to reduce it from disk
  // without asking the server.
  WriteFile(Cache() / "Home/c1", huge);
  RunChain();
  EXPECT_THAT(server.TakePaths(), Not(Contains("/home/c1.png")));
  EXPECT_EQ(sizes(), shown);
}

TEST_F(DownloadChain, AFailedOrRubbishAnswerCostsOnlyItsOwnPartAndOnlyOnce) {
  // Each of the 17 requests fails twice, first by status and then by content, each time on an
  // empty cache so that nothing stored can hide the loss.
  for (const auto& [path, lost] : requests) {
    for (const int status : {500, 200}) {
      SCOPED_TRACE(path + " " + std::to_string(status));
      ForgetData();
      // Valid JSON with numbers where lists belong: it is wrong for every kind of list and is no
      // picture either. With status 200 only the content can give it away.
      server.Answer(path, R"({"hash": "h1", "banners": 1, "data": 1, "categories": 1, "contents": 1})",
                    status);
      RunChain();
      EXPECT_EQ(Catalogue(), Whole(lost));
      Publish();
    }
    // The data is kept here, so this start follows the one with status 200. A bad answer that had
    // been stored as good would still be missing from the catalogue.
    RunChain();
    EXPECT_EQ(Catalogue(), Whole()) << path;
  }
}

TEST_F(DownloadChain, AStalledRequestTimesOutAndAStalledPictureEndsThePicturesOfTheRun) {
  // The start-up waits two time-outs in all: once the stall has cost one, the rest must fit in the other on a
  // busy machine.
  SetTimeout(3);
  for (const std::string stalled :
       {languagesPath, bannersPath, "/banner/b1.png", "/home/c2.png", categoriesPath, "/icon/k1-pressed.png",
        "/api/v1/category/k1", "/k2/c2.png"}) {
    SCOPED_TRACE(stalled);
    // Looks up the row by its path. The assertion below guards the dereference if a path is not in
    // the table.
    const auto at = std::ranges::find(requests, stalled, &std::pair<std::string, Names>::first);
    ASSERT_NE(at, requests.end());
    Names lost = at->second;
    // A stalled picture also costs every picture after it, while lists are still fetched. For
    // "/home/c2.png" that is home/c2, both icons and all three category pages, so three of nine
    // names remain. A stalled list costs only its own row.
    if (!stalled.starts_with("/api/")) {
      for (const auto& [path, its] : std::ranges::subrange(at, requests.end()))
        if (!path.starts_with("/api/")) lost.insert(its.begin(), its.end());
    }
    ForgetData();
    server.Stall(stalled);
    RunChain();
    EXPECT_EQ(Catalogue(), Whole(lost));

    Publish();
    RunChain();
    EXPECT_EQ(Catalogue(), Whole()) << "a later start fetches what was missed";
  }
}

TEST_F(DownloadChain, HostileIdsAreSkippedAndHostileHashesRefused) {
  RunChain();
  // Taken over the whole temporary folder and not just the cache, so a file written beside the
  // cache would show up as well.
  const Names proper = FilesIn(folder.Path());
  for (const std::string bad : {"../../../out", "../../../../../out", "x?y", ""}) {
    SCOPED_TRACE(bad);
    // The bad id stands first, in the middle and last, so skipping it must not disturb its
    // neighbours. The two extra page ids are a preference key and the name of a saved work.
    PublishBanners("h1", {bad, "b1", "b2"});
    PublishHome("h1", {"c1", bad, "storedImages", "c2"});
    PublishCategories("h1", {"k1", "k2", bad});
    PublishPages("k1", "h1", {bad, "c1", "240105143012.jpg", "c2"});
    ForgetData();
    RunChain();
    EXPECT_EQ(Catalogue(), Whole());
    // The number of requests is that of a proper start, so a skipped id is never asked for.
    EXPECT_THAT(server.TakePaths(), SizeIs(requests.size()));
    EXPECT_EQ(FilesIn(folder.Path()), proper);

    // A list with a bad hash is refused whole, even though its elements are fine. The category
    // list keeps its proper hash, which is why the icons and k2 remain.
    PublishBanners(bad, {"b1"});
    PublishHome(bad, {"c1"});
    PublishPages("k1", bad, {"c1"});
    ForgetData();
    RunChain();
    EXPECT_EQ(Catalogue(), (Names{"icon/k1", "icon/k2", "k2/c2"}));
    EXPECT_THAT(FilesIn(folder.Path()), IsSubsetOf(proper));
  }
}

TEST_F(DownloadChain, ACategoryNamedLikeACacheFolderIsRefusedAndAFailedWriteCostsOnlyItsElement) {
  // "Content" is the folder that holds the page lists inside Category, so a category icon of that
  // name would collide with it.
  PublishCategories("h1", {"k1", "Content", "k2"});
  RunChain();
  EXPECT_EQ(Catalogue(), Whole());
  EXPECT_THAT(server.TakePaths(), Each(Not(HasSubstr("Content"))));

  ForgetData();
  // A folder where a file should go makes the write fail. An icon needs both its pictures, so
  // losing the pressed one costs icon/k1, but not the pages of k1.
  fs::create_directories(Cache() / "Home/c1");
  fs::create_directories(Cache() / "Category/k1-pressed");
  RunChain();
  EXPECT_EQ(Catalogue(), Whole({"home/c1", "icon/k1"}));
}

TEST_F(DownloadChain, ACacheThatCannotBeWrittenEndsOnlyThatStep) {
  // A file blocks the folder of the home page and that of k1. Nothing from those two steps is
  // shown, while the steps after them still run.
  WriteFile(Cache() / "Home", "a file where a folder belongs");
  WriteFile(Cache() / "Category/Content/k1", "another");
  RunChain();
  EXPECT_EQ(Catalogue(), Whole({"home/c1", "home/c2", "k1/c1", "k1/c2"}));
}

TEST_F(DownloadChain, BytesThatAreNoUtf8ReadAsReplacementCharacters) {
  for (const auto& [path, lost] : requests) {
    if (!path.starts_with("/api/")) continue;
    std::string answer = Await(Web().Get(server.Url(path))).body;
    // Position 1 is just inside the opening bracket. The language answer is an array and gets one
    // more element; the others are objects and get one more member.
    answer.insert(1, path == languagesPath ? "\"\xFF\", " : "\"note\": \"caf\xE9\",");
    // The 13 characters are the whole text "title": "k1" with its quotes. The new title ends in
    // the first byte of a two-byte character, which is read as one replacement character.
    if (path == categoriesPath) answer.replace(answer.find(R"("title": "k1")"), 13, "\"title\": \"k\xC3\"");
    server.Answer(path, answer);
  }
  RunChain();
  EXPECT_EQ(Catalogue(), Whole());
  EXPECT_EQ(ContentCacheStorageManager::Instance().GetCategoryFilterCache().at(0).CategoryFilter().title,
            "k\uFFFD");
}

TEST_F(DownloadChain, OfflineItOpensTheMainSceneAndTouchesNothing) {
  Begin(true);
  Finish();
  // Offline, the chain still reaches the main scene, but sends no request and does not even create
  // the cache folder.
  EXPECT_FALSE(*framework::ColoringParameters::isInternetReachable);
  EXPECT_THAT(server.TakePaths(), IsEmpty());
  EXPECT_FALSE(fs::exists(Cache()));
}

TEST_F(DownloadChain, AsksForKoreanOnlyIfDeviceAndServerAgree) {
  // The rows depend on their order, as the data is kept between them. The last one finds "ko"
  // stored by the third: with an unreadable offer it leaves that in place, yet asks for English in
  // this run.
  const struct {
    std::string locale, offered, stored, asked;
  } rows[] = {{"ja_JP", R"(["ko", "en"])", "en", "en"},
              {"ko_KR", R"(["en"])", "en", "en"},
              {"ko_KR", R"(["en", "ko"])", "ko", "ko"},
              {"ko_KR", "rubbish leaves the stored language", "ko", "en"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.offered);
    config.locale = row.locale;
    server.Answer(languagesPath, row.offered);
    RunChain();
    EXPECT_EQ(Preferences().GetString("Language"), row.stored);
    // The request at index 0 is the one for the languages; the next shows the language the chain
    // settled on.
    EXPECT_EQ(server.TakePaths().at(1), "/api/v1/main-banner/" + row.asked);
  }
}

TEST_F(DownloadChain, TheTextShowsThePercentageAndUpToFourDots) {
  // The stalled category list holds the chain at 50%, which leaves time to watch the dots.
  server.Stall(categoriesPath);
  Begin();
  const std::string& text = title->loadingText->text;
  // One dot, then four, then one again shows that the count wraps. The text changes only in frames
  // whose number is a multiple of 15.
  for (const char* dots : {".", "....", "."}) {
    EXPECT_TRUE(RunUntil([&] { return text == std::string("50% Loading") + dots; })) << text;
    EXPECT_EQ(Time().FrameCount() % 15, 0);
  }
}

TEST_F(DownloadChain, ACategoryThatWasMissedComesOnDemand) {
  const OnDemand fetch = &DataDownloadManager::SetCategoryContentByID;
  server.Fail("/api/v1/category/k1");
  RunChain();
  // The list still fails on the server, so the on-demand call reports failure.
  EXPECT_FALSE(Succeeds(fetch, "k1"));

  Publish();
  // A picture that fails does not make the call fail; its page is left out for now.
  server.Fail("/k1/c2.png");
  EXPECT_TRUE(Succeeds(fetch, "k1"));
  EXPECT_EQ(Catalogue(), Whole({"k1/c2"}));

  // Once stored, on demand it shows the page whose picture is missing too.
  Relaunch();
  // The relaunch empties memory but not the disk, and no chain is run, so only k1 appears, read
  // back from what was stored.
  Spawn([](Object& object) { object.Add<DataDownloadManager>(); });
  EXPECT_TRUE(Succeeds(fetch, "k1"));
  EXPECT_EQ(Catalogue(), (Names{"k1/c1", "k1/c2?"}));

  RunChain();
  // The category is already in memory, so the call succeeds without taking over the newly
  // published list.
  PublishPages("k2", "h2", {"c1"});
  EXPECT_TRUE(Succeeds(fetch, "k2"));
  EXPECT_THAT(Catalogue(), AllOf(Contains("k2/c2"), Not(Contains("k2/c1")))) << "the first list stays";
}

TEST_F(DownloadChain, APageIsStoredOnDemandOnlyIfItIsSvg) {
  const OnDemand fetch = &DataDownloadManager::SetSVGContentByID;
  RunChain();
  // A page takes two requests, one for its details and one for the drawing. Both get an HTML page,
  // once with an error status and once with 200, where only the content shows that it is wrong.
  for (const char* path : {"/api/v1/content/c1", "/c1.svg"}) {
    for (const int status : {404, 200}) {
      server.Answer(path, "<html>Sign in to use this network</html>", status);
      EXPECT_FALSE(Succeeds(fetch, "c1")) << path;
    }
    Publish();
  }
  EXPECT_FALSE(Succeeds(fetch, "../content/c1"));
  // Checked before the first success, while the folder must still be empty. It has to exist,
  // though, as listing a missing folder throws.
  EXPECT_THAT(FilesIn(Cache() / "SVG"), IsEmpty());

  EXPECT_TRUE(Succeeds(fetch, "c1"));
  EXPECT_EQ(ReadFile(Cache() / "SVG/c1.txt"), pageSvg);
}

TEST_F(DownloadChain, TheBundledCatalogueArrivesWholeAndThenAtAboutAnElementAFrame) {
  config.settings = "";
  config.locale = "ko_KR";
  RunChain();
  // The second start has the stored data to work from; the counts and the frame limit below are
  // checked on it.
  RunChain();
  const auto& cache = ContentCacheStorageManager::Instance();
  EXPECT_THAT(cache.GetMainBannerCache(), SizeIs(3));
  EXPECT_THAT(cache.GetHomeContentCache(), SizeIs(15));
  const Category& all = cache.GetCategoryFilterCache().at(0).CategoryFilter();
  EXPECT_EQ(all.title, "전체");
  const auto& pages = *cache.GetCategoryContentCache(all.id);
  EXPECT_GE(pages.size(), 30);

  // Pages count twice in the estimate. With 8 categories and 30 pages it would be 3 + 15 + 8 + 60
  // = 86, so the start may take 86 to 126 frames.
  const long elements = 3 + 15 + std::ssize(cache.GetCategoryFilterCache()) + 2 * std::ssize(pages);
  EXPECT_THAT(Time().FrameCount(), AllOf(Ge(elements), Le(elements + 40)));
  EXPECT_TRUE(Succeeds(&DataDownloadManager::SetSVGContentByID, pages.back().ColoringContent().id));
}

}  // namespace
}  // namespace content
