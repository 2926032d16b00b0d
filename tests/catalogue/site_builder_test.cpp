/*
 * Builds small catalogue sites from generated SVG pages and reads the output back to check hashes,
 * addresses and refusals. Build writes the sources, runs the builder and turns its exception into
 * a string, so an empty string means success. Read then parses one of the answer files the builder
 * has written. Build deletes nothing, so a second call in the same test works on top of the first
 * one's sources and site.
 */
#include "catalogue/site_builder.h"

#include "content/records/content_records.h"
#include "content/records/record_json.h"
#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace catalogue {
namespace {

using namespace engine;
using namespace testing;

// The canvas is 1024 units square, the same scale in which a complaint gives the place of a cell.
std::string Svg(const std::string& shapes) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">)" + shapes + "</svg>";
}

// The line parts the canvas into an inside and an outside. Width 10 at radius 300 covers the
// distances from 295 to 305 from the middle.
std::string Ring(float lineWidth, int radius = 300) {
  return Svg(fmt::format(R"(<circle cx="512" cy="512" r="{}" fill="none" stroke="#000" stroke-width="{}"/>)",
                         radius, lineWidth));
}

class SiteBuilder : public support::EngineTest {
 protected:
  // Builds a catalogue of one category with these pages, by id, and returns the complaints.
  std::string Build(const std::vector<std::pair<std::string, std::string>>& pages) {
    std::vector<std::string> lines;
    for (const auto& [id, svg] : pages) {
      WriteFile(folder / "sources/pages" / (id + ".svg"), svg);
      // Doubled braces are how fmt writes a single one, so the id ring gives {"id": "ring",
      // "category": "k"}.
      lines.push_back(fmt::format(R"({{"id": "{}", "category": "k"}})", id));
    }
    for (const char* icon : {"k.svg", "k-pressed.svg"}) WriteFile(folder / "sources/icons" / icon, Ring(10));
    WriteFile(folder / "sources/catalogue.json",
              fmt::format(R"({{"languages": ["en"], "banners": [], "pages": [{}],
                               "categories": [{{"id": "k", "title": {{"en": "K"}}}}]}})",
                          fmt::join(lines, ",")));
    // Only a runtime_error counts as a complaint; an exception of another kind leaves Build and
    // fails the test.
    try {
      BuildSite(folder / "sources", folder / "site", "https://pages.example/");
      return "";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }

  template <class Answer>
  Answer Read(const std::string& path) {
    return content::RecordJson<Answer>::Parse(ReadFile(folder / "site/api/v1" / path).value()).value();
  }
};

TEST_F(SiteBuilder, HashesFollowTheContentAndAddressesTheBase) {
  // Pairs the hash of the category's own answer with the hash of the category list, after a build
  // that must succeed.
  const auto hashesAfter = [this](const std::string& page) {
    EXPECT_EQ(Build({{"ring", page}}), "");
    return std::pair(Read<content::CategoryContent>("category/k").hash,
                     Read<content::CategoryFilter>("categories/en").hash);
  };
  const auto first = hashesAfter(Ring(10));
  EXPECT_EQ(hashesAfter(Ring(10)), first);
  // A smaller circle changes the category's hash, while the list of categories keeps the one it
  // had.
  EXPECT_THAT(hashesAfter(Ring(10, 200)), Pair(Ne(first.first), first.second));

  EXPECT_EQ(Read<content::SVGContent>("content/ring").data.svg, "https://pages.example/pages/ring.svg");
  EXPECT_EQ(ReadFile(folder / "site/pages/ring.svg"), Ring(10, 200));
}

TEST_F(SiteBuilder, RefusesEachUnfitPageByNameAndWritesNothing) {
  // Each bad page has one fault of its own. The blot, for example, covers 800 of 1024 rows, about
  // 78 percent of the page, and the thin ring's line is 1.5 units wide against 8 for the good one.
  const std::string complaints = Build({{"good", Ring(8)},
                                        {"blank", Svg("")},
                                        {"blot", Svg(R"(<rect width="1024" height="800"/>)")},
                                        {"thin", Ring(1.5f)},
                                        // A square whose left side is open for 20 pixels.
                                        {"ajar", Svg(R"(<path d="M312 502V312H712V712H312V522" fill="none"
                                                         stroke="#000" stroke-width="8"/>)")},
                                        {"broken", "<svg"}});
  for (const char* expected :
       {"blank.svg: the page is empty", "blot.svg: the page is mostly filled", "thin.svg: the cell at",
        "ajar.svg: the cell at 380, 684 of 1024 has a gap", "broken.svg: "}) {
    // The complaints about all pages come in one string, so a single build has to go on past the
    // first bad page.
    EXPECT_THAT(complaints, HasSubstr(expected));
  }
  EXPECT_THAT(complaints, Not(HasSubstr("good.svg")));
  EXPECT_THAT(Build({{"Language", Ring(8)}}), HasSubstr("\"Language\" cannot be an id"));
  EXPECT_THAT(Build({{"a", Ring(8)}, {"a", Ring(8)}}), HasSubstr("\"a\" is listed twice"));
  // Three builds have been refused by now, and not even the good page has made a site folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "site"));
}

}  // namespace
}  // namespace catalogue
