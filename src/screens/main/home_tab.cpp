/*
 * Pairs the cached banners and pages with the slots of the home panel, and answers taps on them. A
 * fill walks the cache and the slots side by side; a filled slot then sets its own picture and
 * object name, and a page button its badge too. A banner tap opens a link or moves to the coloring
 * panel, which goes through the shared category selection, UIManagerBridge and TabbarUIBridge, so
 * both bridges must have set their instance by then. A page tap ends in OpenPage.
 */
#include "screens/main/home_tab.h"

#include "content/cache/content_cache_storage_manager.h"
#include "content/storage/coloring_cache_data_store_manager.h"
#include "device/analytics.h"
#include "device/links.h"
#include "framework/app/coloring_utility.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/sound/coloring_sound_manager.h"
#include "screens/main/main_shell.h"
#include "screens/main/page_opening.h"

namespace screens {

using namespace engine;
using content::ContentCacheStorageManager;
using framework::ColoringUtility;

void BannerButtonManager::Awake() {
  bannerBtn->onClick.Subscribe(*this, &BannerButtonManager::RegisterBannerButtonEvent);
}

void BannerButtonManager::SetBannerInfo(const content::MainBannerCache& info) {
  bannerInfo = &info;
  SetBannerImage(ColoringUtility::ConvertTextureToSprite(info.Thumbnail()));
  Owner().name = "banner-" + info.MainBanner().id;
}

void BannerButtonManager::RegisterBannerButtonEvent() {
  if (!bannerInfo) return;
  const content::Banner& banner = bannerInfo->MainBanner();
  // Only the banner whose order is 0 is logged, and it is logged even when it has nothing to open.
  if (banner.order == 0)
    device::Analytics().LogEvent("home_tap", {{"type", std::string("clk_first_banner")}});
  framework::PlayButtonSound();
  if (!banner.hasClickAction) return;
  // The targets are tried by rank: link, then category, then Android app. A banner with both a
  // link and a category opens just the link.
  if (!banner.clickActionOpenLink.empty()) {
    device::OpenLink(banner.clickActionOpenLink);
  } else if (!banner.clickActionOpenCategoryCode.empty()) {
    // The selection must be set before the panel changes: ActivePanel(COLORING) refills the grid
    // from selectedCategoryID and would otherwise bring back the category chosen earlier.
    content::ColoringCacheDataStoreManager::Instance().selectedCategoryID =
        banner.clickActionOpenCategoryCode;
    UIManagerBridge& bridge = *UIManagerBridge::Instance();
    bridge.RefreshColoringContent(banner.clickActionOpenCategoryCode);
    bridge.ActivePanel(PanelType::COLORING);
    // ActivePanel leaves the tab bar alone, so the top window and the marked tab are changed here
    // to match the panel.
    TabbarUIBridge::Instance()->SetActiveTopPanel(PanelType::COLORING, true);
  } else if (!banner.clickActionOpenApp.android.actionUrl.empty()) {
    device::OpenLink(banner.clickActionOpenApp.android.actionUrl);
  }
}

void HomeBannerManager::SettingHomeBanner() {
  // The banners by order, one to a slot, whatever their orders are.
  const auto& banners = ContentCacheStorageManager::Instance().GetMainBannerCache();
  // With banners of order 10, 20 and 40 and four slots, the first three slots take them in turn
  // and the fourth gets nothing.
  auto next = banners.begin();
  for (const auto& slot : bannerObj) {
    if (next != banners.end()) slot->SetBannerInfo((next++)->second);
    // A slot that nothing fills is not shown.
    slot->Owner().SetActive(slot->bannerInfo != nullptr);
  }
}

void HomeContentNewHotSwapper::Show(bool isNew, bool isHot) {
  newObj->SetActive(isNew);
  hotObj->SetActive(isHot);
}

void HomeContentButtonManager::Start() {
  homeBtn->onClick.Subscribe(*this, &HomeContentButtonManager::HomeContentButtonClickEvent);
}

void HomeContentButtonManager::SetHomeContentData(const content::HomeContentCache& cache) {
  // Set first, because SetThumbnail and SetBadge both read the page through contentCache.
  contentCache = &cache;
  thumbnail = cache.Thumbnail();
  SetThumbnail(thumbnail);
  SetBadge();
  Owner().name = "page-" + cache.HomeContent().id;
}

void HomeContentButtonManager::SetThumbnail(const TexturePtr& picture) {
  id = contentCache->HomeContent().id;
  storedThumbnailFileName = StoredFileNameOf(id);
  isSucceed = !storedThumbnailFileName.empty();
  // When SetHomeContentData calls, picture refers to this same thumbnail member. It is read before
  // the assignment replaces it, and must not be used after it.
  thumbnail = ShownThumbnail(id, picture);
  homeContentThumbnail->sprite = ColoringUtility::ConvertTextureToSprite(thumbnail);
}

void HomeContentButtonManager::SetBadge() {
  const std::string& badge = contentCache->HomeContent().badge;
  if (badge == framework::ColoringParameters::NEWBadge) {
    newhotSwapper->SetNewBadge();
  } else if (badge == framework::ColoringParameters::HOTBadge) {
    newhotSwapper->SetHotBadge();
  } else {
    // Any other badge text turns both marks off, which also clears what an earlier page left on
    // the button.
    newhotSwapper->DeActiveBadge();
  }
}

void HomeContentButtonManager::HomeContentButtonClickEvent() {
  // A button that no page has filled ignores the tap.
  if (!contentCache) return;
  // OpenPage takes a ColoringContentCache, so one is built from the home entry; the picture handed
  // over is the one now on the button.
  OpenPage(content::ColoringContentCache(*contentCache), thumbnail);
}

void HomeContentManager::RefreshHomePanel() {
  if (framework::IsTablet()) {
    SetUIForTablet();
    SettingHomeContentTablet();
  } else {
    SetUIForPhone();
    SettingHomeContentPhone();
  }
}

// The two lists get opposite states, so showing one layout hides the other.
void HomeContentManager::ShowLayout(bool tablet) {
  for (const auto& object : homeTabletOnlyBtns) object->SetActive(tablet);
  for (const auto& object : homePhoneOnlyBtns) object->SetActive(!tablet);
}

void HomeContentManager::Fill(const std::vector<Handle<HomeContentButtonManager>>& buttons) {
  // The pages by order, one to a button, whatever their orders are.
  const auto& pages = ContentCacheStorageManager::Instance().GetHomeContentCache();
  auto next = pages.begin();
  for (const auto& button : buttons) {
    if (next != pages.end()) button->SetHomeContentData((next++)->second);
    button->Owner().SetActive(button->contentCache != nullptr);
  }
}

}  // namespace screens
