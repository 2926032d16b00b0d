/*
 * Types of the home panel: a strip of banner slots and a collection of page buttons, both filled
 * from cached content whenever their manager is enabled. The managers hand out cache entries and
 * the slots keep pointers to them, not copies, so an entry must stay alive as long as its slot can
 * be tapped. A page button also keeps the texture it shows, to pass on when the page is opened.
 */
#pragma once

#include <optional>
#include <vector>

#include "content/cache/cache_entries.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace screens {

// One slot of the banner strip.
class BannerButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Button> bannerBtn;
  engine::Handle<engine::Image> bannerImage;
  // None until filled.
  const content::MainBannerCache* bannerInfo = nullptr;

  void Awake() override;

  void SetBannerInfo(const content::MainBannerCache& info);
  void SetBannerImage(engine::SpritePtr sprite) { bannerImage->sprite = std::move(sprite); }
  // Follows the banner's link, category or app.
  void RegisterBannerButtonEvent();
};

// The slots show the banners in order.
class HomeBannerManager : public engine::Component {
 public:
  // Position in this list decides which banner a slot gets.
  std::vector<engine::Handle<BannerButtonManager>> bannerObj;

  void OnEnable() override { SettingHomeBanner(); }
  void SettingHomeBanner();
};

class HomeContentNewHotSwapper : public engine::Component {
 public:
  engine::Handle<engine::Object> newObj;
  engine::Handle<engine::Object> hotObj;

  void SetNewBadge() { Show(true, false); }
  void SetHotBadge() { Show(false, true); }
  void DeActiveBadge() { Show(false, false); }

 private:
  // The three callers pass at most one true, so the two badges are not shown together.
  void Show(bool isNew, bool isHot);
};

// One page of the home collection.
class HomeContentButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Image> homeContentThumbnail;
  engine::Handle<HomeContentNewHotSwapper> newhotSwapper;
  std::string id;
  std::string storedThumbnailFileName;
  // The picture on show, which may differ from the one in the cache entry: it is what
  // ShownThumbnail returned.
  engine::TexturePtr thumbnail;
  engine::Handle<engine::Button> homeBtn;
  // Null until SetHomeContentData; Fill hides a button for which it is still null.
  const content::HomeContentCache* contentCache = nullptr;
  // True when a stored file name was found for the page.
  bool isSucceed = false;

  // Looked up here because Start subscribes to it.
  void Awake() override { homeBtn = Owner().Get<engine::Button>(); }
  void Start() override;

  void SetHomeContentData(const content::HomeContentCache& cache);
  void SetThumbnail(const engine::TexturePtr& picture);
  void SetBadge();
  void HomeContentButtonClickEvent();
};

// The collection: one set of buttons for phones and one for tablets, the buttons showing the pages in order.
class HomeContentManager : public engine::Component {
 public:
  std::vector<engine::Handle<HomeContentButtonManager>> homeContentPhoneBtnManager;
  std::vector<engine::Handle<HomeContentButtonManager>> homeContentTabletBtnManager;
  std::vector<engine::Handle<engine::Object>> homeTabletOnlyBtns;
  std::vector<engine::Handle<engine::Object>> homePhoneOnlyBtns;

  void OnEnable() override { RefreshHomePanel(); }

  void RefreshHomePanel();
  void SetUIForTablet() { ShowLayout(true); }
  void SetUIForPhone() { ShowLayout(false); }
  void SettingHomeContentTablet() { Fill(homeContentTabletBtnManager); }
  void SettingHomeContentPhone() { Fill(homeContentPhoneBtnManager); }

 private:
  void ShowLayout(bool tablet);
  static void Fill(const std::vector<engine::Handle<HomeContentButtonManager>>& buttons);
};

}  // namespace screens
