/*
 * Walks the app from its title to the main screen and checks how banners, home pages, categories
 * and category pages show what the server sends. A test prepares the server's answers or failures,
 * calls Enter and drives the screen by scripted taps; Shown and IsRinged then tell which pages are
 * visible and which category is selected. As Enter relaunches the app, what the server should hold
 * at the start has to be set up before it, while a later Publish stands for a server that has
 * recovered. Each test runs for both generations of the screens.
 */
#include <fmt/format.h>

#include <algorithm>

#include "coloring/older/older_names.h"
#include "content/records/content_records.h"
#include "content/records/record_json.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/app/coloring_parameters.h"
#include "screens/main/library_tab.h"
#include "screens/main_older/older_library.h"
#include "support/content_server_fixture.h"

namespace {

using namespace engine;
using namespace testing;
using namespace content;
using framework::ColoringParameters;

// The whole app from its title to the main screen of either generation (the older when the parameter is
// true), over the test server's catalogue. The coloring screens are plain scenes.
class CatalogueRoad : public support::ContentServerJourney, public WithParamInterface<bool> {
 protected:
  void Enter() {
    // Relaunch starts at firstScene, so both options are set before it.
    options.older = GetParam();
    options.firstScene = GetParam() ? coloring::older::titleScene : ColoringParameters::TitleScene;
    Relaunch();
    for (const char* name : {ColoringParameters::ColoringScene, coloring::older::pageScene})
      Scenes().Register(name, [](Object&) {});
    Do(fmt::format("until scene {}\nwait 1",
                   GetParam() ? coloring::older::mainScene : ColoringParameters::MainScene));
  }

  std::string Picture(std::string_view list, std::string_view id) const {
    return server.Url(fmt::format("/{}/{}.png", list, id));
  }

  // Whether the category's filter draws its pressed picture.
  static bool IsRinged(std::string_view category) {
    const Object& button = Visible(fmt::format("category-{}", category));
    if (const auto* older = button.Get<screens::older::ColoringCollectionFilterDataHandler>()) {
      // The older button may draw through an image of its own; without one, the image on the same
      // object counts.
      const auto* control = button.Get<Button>();
      const Image* image = control && control->image ? control->image.Get() : button.Get<Image>();
      return Drawn(*image) == older->pressedSprite;
    }
    const auto& item = button.Require<screens::CategoryFilterPooledObject>();
    const SpritePtr drawn = Drawn(*item.image);
    // Textures are compared here and not sprites, and a button that draws nothing is not ringed.
    return drawn && drawn->TextureFor({1, 1}) == item.filterData->PressedImg();
  }

  // Those of the pages that show, in the order of the screen.
  static std::vector<std::string> Shown(const std::vector<std::string>& ids) {
    std::vector<std::pair<int, std::string>> shown;
    for (const std::string& id : ids) {
      // The sibling index comes first in the pair, so sorting gives the order on the screen,
      // whatever the order of the ids passed in.
      if (IsVisible("page-" + id)) shown.emplace_back(Visible("page-" + id).SiblingIndex(), id);
    }
    std::ranges::sort(shown);
    std::vector<std::string> names;
    for (auto& [index, id] : shown) names.push_back(std::move(id));
    return names;
  }

  // The older strip moves by itself, so the tap waits until the banner rests on the screen.
  void TapBanner(const std::string& id) {
    Do("tap homeToggleBtn");
    // The newer screen skips the wait. A failed assertion leaves only this helper, so the caller
    // goes on without the tap.
    ASSERT_TRUE(!GetParam() || RunUntil([&id] {
      const Rect rect = Visible("banner-" + id).WorldRect();
      return rect.min.x >= 0 && rect.max.x <= static_cast<float>(Screen().Width());
    }));
    Do(fmt::format("tap banner-{}\nwait 1", id));
  }

 private:
  static SpritePtr Drawn(const Image& image) {
    // A set overrideSprite is drawn in place of sprite, so it is looked at first.
    return image.overrideSprite ? image.overrideSprite : image.sprite;
  }
};

// The answer with the element's "order" spelled as given, which may be no int.
std::string WithOrder(std::string text, std::string_view id, std::string_view order) {
  const std::size_t element = text.find(fmt::format("\"id\": \"{}\"", id));
  // The key with its colon and space takes 9 characters, so this position is where the number
  // starts; it ends before the next comma or line break. The element must exist and have its order
  // after its id.
  const std::size_t key = text.find("\"order\": ", element) + 9;
  text.replace(key, text.find_first_of(",\n", key) - key, order);
  return text;
}

TEST_P(CatalogueRoad, EveryListedBannerCategoryAndPageShowsInTheOrderOfItsOrder) {
  // Given out of order and with gaps: b1 has 5, b2 has 10 and b3 has 15. For the pages, 6 comes
  // first and 2 is left out, so neither the place in the answer nor a gapless count can stand in
  // for the order.
  PublishBanners("h2", {"b3", "b1", "b2"}, {15, 5, 10});
  PublishHome("h2", {"h6", "h0", "h1", "h3", "h4", "h5"}, {6, 0, 1, 3, 4, 5});
  PublishCategories("h2", {"k2", "k1"}, {200, 100});
  PublishPages("k1", "h2", {"p6", "p0", "p1", "p3", "p4", "p5"}, {6, 0, 1, 3, 4, 5});
  PublishPages("k2", "h2", {"p7"});
  Enter();
  for (const char* banner : {"banner-b1", "banner-b2", "banner-b3"}) EXPECT_TRUE(IsVisible(banner)) << banner;
  EXPECT_THAT(Shown({"h0", "h1", "h3", "h4", "h5", "h6"}), ElementsAre("h0", "h1", "h3", "h4", "h5", "h6"));

  Do("tap colorToggleBtn\ntap category-k1\nwait 0.5");
  EXPECT_LT(Visible("category-k1").SiblingIndex(), Visible("category-k2").SiblingIndex());
  EXPECT_THAT(Shown({"p0", "p1", "p3", "p4", "p5", "p6"}), ElementsAre("p0", "p1", "p3", "p4", "p5", "p6"));
  EXPECT_TRUE(IsRinged("k1"));
}

TEST_P(CatalogueRoad, ANumberThatNoIntHoldsCostsOnlyItsOwnElement) {
  PublishBanners("h2", {"b0", "b1", "b2"});
  // Replaces the published list by one whose b1 has 2 to the power of 64 as its order. The lists
  // below use values just past an int, just past a signed 64-bit number, just below an int and
  // beyond a double.
  server.Answer(bannersPath, WithOrder(ToString(MainBanner{"h2",
                                                           {{"b0", 0, Picture("banner", "b0")},
                                                            {"b1", 1, Picture("banner", "b1")},
                                                            {"b2", 2, Picture("banner", "b2")}}}),
                                       "b1", "18446744073709551616"));
  PublishHome("h2", {"h0", "h1", "h2", "h3"});
  HomeContent home{"h2"};
  for (int order = 0; const char* id : {"h0", "h1", "h2", "h3"})
    home.data.push_back({id, Picture("home", id), order++});
  server.Answer(homePath, WithOrder(ToString(home), "h2", "2147483648"));
  PublishCategories("h2", {"k1", "k2", "k3"});
  CategoryFilter categories{"h2"};
  // A string and not a char pointer, since a suffix is appended to it for the pressed picture.
  for (int order = 0; const std::string id : {"k1", "k2", "k3"})
    categories.categories.push_back({id, Picture("icon", id), Picture("icon", id + "-pressed"), id, order++});
  server.Answer(categoriesPath, WithOrder(ToString(categories), "k3", "9223372036854775808"));
  PublishPages("k1", "h2", {"p0", "p1", "p2", "p3"});
  CategoryContent pages{"h2"};
  for (int order = 0; const char* id : {"p0", "p1", "p2", "p3"})
    pages.contents.push_back({id, Picture("k1", id), order++});
  server.Answer("/api/v1/category/k1",
                WithOrder(WithOrder(ToString(pages), "p1", "-2147483649"), "p2", "1e400"));
  Enter();

  EXPECT_TRUE(IsVisible("banner-b0"));
  EXPECT_TRUE(IsVisible("banner-b2"));
  EXPECT_FALSE(IsVisible("banner-b1"));
  EXPECT_THAT(Shown({"h0", "h1", "h2", "h3"}), ElementsAre("h0", "h1", "h3"));
  Do("tap colorToggleBtn\nwait 0.5");
  EXPECT_TRUE(IsVisible("category-k2"));
  EXPECT_FALSE(IsVisible("category-k3"));
  EXPECT_THAT(Shown({"p0", "p1", "p2", "p3"}), ElementsAre("p0", "p3"));
}

// k1 holds c1 and c2, k2 only c2; the second banner opens k2.
TEST_P(CatalogueRoad, ACategoryWhosePagesFailedSaysSoAndAnotherTryFetchesThem) {
  Banner opensK2{"b2", 1, Picture("banner", "b2"), true, "", "k2"};
  server.Answer(bannersPath, ToString(MainBanner{"h2", {{"b1", 0, Picture("banner", "b1")}, opensK2}}));
  server.Fail("/api/v1/category/k2");
  Enter();
  // Both categories hold c2, so c1 on the screen is what tells that k1 is still shown.
  Do("tap colorToggleBtn\nwait 0.5\ntap category-k2\nuntil visible toast\nwait 0.5");
  EXPECT_FALSE(IsVisible("loading"));
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c1", "c2"));
  EXPECT_TRUE(IsRinged("k1"));
  EXPECT_FALSE(IsRinged("k2"));
  Do("tap homeToggleBtn\ntap colorToggleBtn\nwait 0.5");
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c1", "c2")) << "the next visit shows what the ring marks";

  // The first toast has to go, or the check after the next tap would pass on it.
  Do("until hidden toast");
  TapBanner("b2");
  EXPECT_TRUE(IsVisible("toast"));
  EXPECT_FALSE(IsVisible("loading"));

  Publish();
  Do("until hidden toast");
  TapBanner("b2");
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c2"));
  EXPECT_TRUE(IsRinged("k2"));
  EXPECT_FALSE(IsRinged("k1"));
}

TEST_P(CatalogueRoad, PagesThatDidNotArriveAreFetchedOnALaterVisit) {
  server.Fail("/k1/c2.png");
  Enter();
  Do("tap colorToggleBtn\nwait 0.5");
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c1"));
  Publish();
  Do("tap homeToggleBtn\ntap colorToggleBtn\nwait 1");
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c1", "c2"));
}

TEST_P(CatalogueRoad, TheFirstCategoryWhosePagesFailedIsFetchedWhenTheLibraryOpens) {
  server.Fail("/api/v1/category/k1");
  Enter();
  EXPECT_FALSE(IsVisible("toast")) << "nothing is said while the library is not shown";
  // The server recovers before the library is opened, so the pages seen afterwards must come from
  // a fetch made after the failed one.
  Publish();
  Do("tap colorToggleBtn\nwait 1");
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c1", "c2"));
  EXPECT_TRUE(IsRinged("k1"));
}

TEST_P(CatalogueRoad, ADragThatBeginsOnACategoryIsNoTap) {
  Enter();
  Do("tap colorToggleBtn\nwait 0.5");
  const Rect rect = Visible("category-k2").WorldRect();
  // Turns the centre's world y into a touch y, which counts from the top.
  const IVec2 from =
      glm::round(Vec2(rect.Centre().x, static_cast<float>(Screen().Height()) - rect.Centre().y));
  Do(fmt::format("drag {} {} {} {}\nwait 0.5", from.x, from.y, from.x - 200, from.y));
  EXPECT_TRUE(IsRinged("k1"));
  EXPECT_FALSE(IsRinged("k2"));
  EXPECT_THAT(Shown({"c1", "c2"}), ElementsAre("c1", "c2"));
}

// Bool gives false and true, so each test runs as Newer and as Older.
INSTANTIATE_TEST_SUITE_P(BothGenerations, CatalogueRoad, Bool(),
                         [](const auto& row) { return row.param ? "Older" : "Newer"; });

}  // namespace
