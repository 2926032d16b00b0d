/*
 * Turns a catalogue of drawings into the files of a static content server. BuildSite checks the
 * address and then constructs a Site, whose constructor does its work in memory: it loads the
 * manifest, renders the drawings on workers, and then puts the answers together one by one.
 * Answers link to rendered files, so rendering must come first. Each link also feeds one shared
 * hasher, which AddAnswer empties into the answer's hash, so two answers cannot be put together at
 * once. Files reach the disk only after the constructor has succeeded.
 */
#include "catalogue/site_builder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <set>

#include "catalogue/manifest.h"
#include "catalogue/page_judge.h"
#include "content/records/content_records.h"
#include "content/records/record_json.h"
#include "content/server/server_url.h"
#include "engine/core/workers.h"
#include "engine/graphics/blend.h"
#include "engine/graphics/codecs.h"
#include "engine/storage/files.h"
#include "engine/web/url.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/fixed_constant_data.h"

namespace catalogue {

using namespace content;
using namespace engine;
namespace fs = std::filesystem;

namespace {

// Twice the size at which a phone lays them out.
constexpr IVec2 bannerSize{1440, 600};
constexpr IVec2 iconSize{280};

// FNV-1a, which is the same on every machine.
class Hasher {
 public:
  // Bytes are taken as unsigned, because a negative char would be widened with its high bits set
  // and change the hash. The product wraps at 64 bits.
  void Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001B3;
  }
  [[nodiscard]] std::string Text() const { return fmt::format("{:016x}", value_); }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325;
};

Texture OnWhite(Texture picture) {
  for (Rgba& pixel : picture.EditAll()) pixel = Over(pixel, whitePixel);
  return picture;
}

// The app stores a banner's picture by its id, so each language needs an id of its own.
std::string BannerId(const Manifest::Banner& banner, const std::string& language) {
  return banner.id + "-" + language;
}

class Site {
 public:
  Site(fs::path sources, std::string base)
      : sources_(std::move(sources)),
        base_(std::move(base)),
        manifest_(Manifest::Load(sources_ / "catalogue.json")) {
    // Link throws for a file that is not in files_ yet, so this goes before the answers.
    RenderDrawings();
    Add(PathOf(ServerURL::GetSupportedLanguageURL()), nlohmann::json(manifest_.languages).dump());
    for (const std::string& language : manifest_.languages) {
      AddBanners(language);
      AddHome(language);
      AddCategories(language);
    }
    for (const auto& category : manifest_.categories) AddPagesOf(category);
    for (const auto& page : manifest_.pages) AddDetailsOf(page);
  }

  void WriteTo(const fs::path& folder) const {
    for (const auto& [path, bytes] : files_) WriteCacheFile(folder / path, bytes);
  }

 private:
  // Answers go wherever the app would ask for them.
  static std::string PathOf(const std::string& url) { return Url::Parse(url).value().path.substr(1); }

  // Workers call this at the same time while drawings are rendered, hence the lock. Link reads
  // files_ without it, which relies on the rendering being over by then.
  void Add(std::string path, std::string bytes) {
    const std::scoped_lock lock(mutex_);
    files_[std::move(path)] = std::move(bytes);
  }

  // Lists the drawings by their paths without an extension, then renders them in parallel. Two
  // pages, one banner in two languages and three categories make 2 + 2 + 6 = 10 names.
  void RenderDrawings() {
    std::vector<std::string> names;
    names.reserve(manifest_.pages.size());
    for (const auto& page : manifest_.pages) names.push_back("pages/" + page.id);
    for (const auto& banner : manifest_.banners) {
      for (const auto& language : manifest_.languages)
        names.push_back("banners/" + BannerId(banner, language));
    }
    for (const auto& category : manifest_.categories) {
      for (const char* state : {"", "-pressed"}) names.push_back("icons/" + category.id + state);
    }

    // A set sorts the messages, so their order does not depend on which worker finishes first.
    std::set<std::string> complaints;
    Workers().ForEach(static_cast<int>(names.size()), [&](int index) {
      // Exceptions are caught for each drawing on its own, so one bad file does not hide the
      // complaints about the others.
      try {
        Render(names[index]);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex_);
        complaints.insert(fmt::format("{}.svg: {}", (sources_ / names[index]).string(), error.what()));
      }
    });
    if (!complaints.empty()) throw std::runtime_error(fmt::to_string(fmt::join(complaints, "\n")));
  }

  // From NAME.svg to NAME.png. A page is also served as it is.
  void Render(const std::string& name) {
    const auto text = ReadFile(sources_ / (name + ".svg"));
    if (!text) throw std::runtime_error("cannot be read");
    const SvgImage drawing(*text);
    if (name.starts_with("pages/")) {
      // This throws for an unfit page before any of its files is added.
      judge_.Check(drawing);
      Add(name + ".svg", *text);
      Add(name + ".png",
          EncodePng(OnWhite(drawing.Render(IVec2(framework::FixedConstantData::thumbnailSize)))));
    } else {
      Add(name + ".png", EncodePng(drawing.Render(name.starts_with("icons/") ? iconSize : bannerSize)));
    }
  }

  // The address of a file, which from now on counts towards the hash of the answer being put together.
  std::string Link(const std::string& path) {
    // The contents are hashed and not only the address, so a redrawn picture under the same name
    // still changes the hash of the answer.
    hasher_.Add(files_.at(path));
    return base_ + "/" + path;
  }

  template <class Answer>
  void AddAnswer(const std::string& url, Answer answer) {
    // The hash covers the linked files and then the answer, whose own hash field is not set yet.
    // The exchange leaves a fresh hasher behind, so nothing carries over to the next answer.
    hasher_.Add(RecordJson<Answer>::Compact(answer));
    answer.hash = std::exchange(hasher_, {}).Text();
    Add(PathOf(url), RecordJson<Answer>::Compact(answer));
  }

  // The size before the push is the place of the new entry. If only the first and third pages are
  // on the home tab, they get 0 and 1, with no hole between them.
  static int NextOrder(const auto& list) { return static_cast<int>(list.size()); }
  static bool IsNew(const Manifest::Page& page) {
    return page.badge == framework::ColoringParameters::NEWBadge;
  }

  void AddBanners(const std::string& language) {
    MainBanner answer;
    for (const auto& banner : manifest_.banners) {
      const std::string id = BannerId(banner, language);
      answer.banners.push_back({.id = id,
                                .order = NextOrder(answer.banners),
                                .image = Link("banners/" + id + ".png"),
                                .hasClickAction = !banner.category.empty(),
                                .clickActionOpenCategoryCode = banner.category});
    }
    AddAnswer(ServerURL::GetBannerURL(language), answer);
  }

  // Only the address of this answer depends on the language; its contents are the same for each.
  void AddHome(const std::string& language) {
    HomeContent answer;
    for (const auto& page : manifest_.pages) {
      if (!page.home) continue;
      answer.data.push_back({.id = page.id,
                             .thumbnail = Link("pages/" + page.id + ".png"),
                             .order = NextOrder(answer.data),
                             .badge = page.badge,
                             .is_free = true,
                             .is_new = IsNew(page)});
    }
    AddAnswer(ServerURL::GetHomeContentURL(language), answer);
  }

  void AddCategories(const std::string& language) {
    CategoryFilter answer;
    for (const auto& category : manifest_.categories) {
      answer.categories.push_back({.id = category.id,
                                   .img = Link("icons/" + category.id + ".png"),
                                   .img_pressed = Link("icons/" + category.id + "-pressed.png"),
                                   .title = category.title.at(language),
                                   .order = NextOrder(answer.categories),
                                   .is_all = category.all,
                                   .is_free = true});
    }
    AddAnswer(ServerURL::GetCategoryListURL(language), answer);
  }

  void AddPagesOf(const Manifest::Category& category) {
    CategoryContent answer;
    for (const auto& page : manifest_.pages) {
      // A category marked `all` takes every page, whatever category the page names.
      if (!category.all && page.category != category.id) continue;
      answer.contents.push_back({.id = page.id,
                                 .thumbnail = Link("pages/" + page.id + ".png"),
                                 .order = NextOrder(answer.contents),
                                 .is_free = true,
                                 .is_new = IsNew(page)});
    }
    AddAnswer(ServerURL::GetCategoryContentListURL(category.id), answer);
  }

  void AddDetailsOf(const Manifest::Page& page) {
    // Linking the .svg ties the hash of the details to the drawing itself.
    const SVGData data{
        .id = page.id, .svg = Link("pages/" + page.id + ".svg"), .is_free = true, .is_new = IsNew(page)};
    AddAnswer(ServerURL::GetContentDetailInfoURL(page.id), SVGContent{.data = data});
  }

  // Declared before manifest_, because members are initialized in the order of declaration and
  // manifest_ is loaded from this folder.
  fs::path sources_;
  std::string base_;
  Manifest manifest_;
  PageJudge judge_;
  Hasher hasher_;
  std::mutex mutex_;
  // By their path in the site.
  std::map<std::string, std::string> files_;
};

}  // namespace

void BuildSite(const fs::path& sources, const fs::path& site, std::string baseAddress) {
  // Link puts its own slash between the base and the path, so a base ending in "/art/" has to
  // become "/art".
  if (baseAddress.ends_with('/')) baseAddress.pop_back();
  const auto base = Url::Parse(baseAddress);
  if (!base || !base->IsWeb()) throw std::runtime_error(baseAddress + " is not an http or https address");
  Site(sources, std::move(baseAddress)).WriteTo(site);
}

}  // namespace catalogue
