/*
 * Fills the home panel's banner and page slots from the cache, moves the banner strip and reacts
 * to taps. FillPageSlot gives a slot one of two click handlers, depending on whether a file name
 * is stored under the page's id. A tap on a page without one writes the page into the shared
 * carrier and goes through OpenFreshPage to OpenOlderPage, which loads the coloring scene at once
 * if the line art is stored and otherwise requests it. Slots are refilled in place, so each fill
 * must overwrite or remove what the last one left.
 */
#include "screens/main_older/older_home.h"

#include "coloring/older/older_names.h"
#include "content/cache/pmb_coloring_cache_system.h"
#include "content/server/content_requests.h"
#include "content/server/network_manager.h"
#include "content/storage/image_data_manager.h"
#include "content/storage/save_system.h"
#include "device/analytics.h"
#include "device/links.h"
#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/coloring_utility.h"
#include "framework/app/fixed_constant_data.h"
#include "screens/main/page_opening.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_page_buttons.h"
#include "screens/main_older/older_scene_names.h"
#include "screens/main_older/older_slots.h"
#include "screens/main_older/older_widgets.h"

namespace screens::older {

using namespace engine;
using content::SaveSystem;
using framework::ColoringUtility;

namespace {

// Moves the content towards the target by at most `step`, and lands on it when it is that close.
float Towards(float x, float target, float step) {
  // Landing exactly on the target matters, because Slide compares positions with the banner edges.
  // With x = -576, target = -637 and step = 96, the distance of 61 is within the step, so the
  // result is -637 and not -672.
  return std::abs(target - x) <= step ? target : x + std::copysign(step, target - x);
}

}  // namespace

// The loading panel goes up first and stays up while the scene loads or the line art is fetched.
// It comes down here only when there is no client to ask.
void OpenOlderPage(MainSceneUIManager* uiMgr, content::older::NetworkManager* networkMgr,
                   const std::string& contentID, BeforeOpening beforeOpening) {
  if (uiMgr) uiMgr->ActivateLoadingPanel(true);
  const auto folder = SaveSystem::OlderSVGFolder();
  std::filesystem::create_directories(folder);
  // Stored line art needs no client, so this path works even when networkMgr is null. The callback
  // runs before the scene load starts.
  if (SaveSystem::GetSVGIn(folder, contentID)) {
    if (beforeOpening) beforeOpening();
    Scenes().LoadAsync(coloring::older::pageScene);
    return;
  }
  if (!networkMgr) {
    LogError("[MainScene] No content client in this scene");
    // The panel raised above has to be lowered here, since no answer will come to do it.
    if (uiMgr) uiMgr->ActivateLoadingPanel(false);
    return ReportDownloadFailure();
  }
  // The controller listens for the answer.
  if (uiMgr) uiMgr->beforeFetchedPageOpens = std::move(beforeOpening);
  // Requested last, so that the callback is already in place whenever the answer arrives. The file
  // is meant for the same folder that is searched above.
  networkMgr->GetDetailedContentSVGData(contentID, folder);
}

void OpenFreshPage(MainSceneUIManager* uiMgr, content::ImageDataManager& carrier,
                   content::older::NetworkManager* networkMgr, const std::string& contentID,
                   BeforeOpening beforeOpening) {
  // The carrier is shared between openings and may still describe an earlier work. The caller
  // fills in the page's id and flags beforehand; only the fields that point to a saved work are
  // reset here.
  carrier.fileName.clear();
  carrier.mandala = false;
  carrier.mandalaReset = false;
  OpenOlderPage(uiMgr, networkMgr, contentID, std::move(beforeOpening));
}

void HomeBannerScrollingManager::OnEnable() {
  // Stops the earlier routine first, or two of them would move the same strip. The position and
  // `forward` are kept outside the routine, so the new one carries on from where the strip stands.
  corBanner.Stop();
  const bool isTablet = Screen().Width() >= framework::FixedConstantData::tabletWidthSSize;
  corBanner =
      isTablet ? StartRoutine(Slide(tabletBannerWidth, 7000)) : StartRoutine(Slide(mobileBannerWidth, 6000));
}

// To the second and third banner, pausing on each, and back to the first.
Routine HomeBannerScrollingManager::Slide(float width, float speed) {
  constexpr float stepWait = 0.01f;
  constexpr float pause = 2;
  for (;;) {
    // Taken anew on each pass and not used after a wait, so no reference is held while the routine
    // is suspended.
    Vec2& position = bannerScrollContent->transform.position;
    const float step = speed * Time().Delta();
    const float x = position.x;
    // With a width of 637 the strip rests at 0, -637 and -1274. This branch covers the stretch
    // from 0 down to just before -637; having landed there, x fails the first test and the next
    // branch takes over after the pause.
    if (x > -width && x <= 0 && forward) {
      position.x = Towards(x, -width, step);
      co_await Seconds(position.x <= -width ? pause : stepWait);
    } else if (x > -2 * width && x <= -width && forward) {
      position.x = Towards(x, -2 * width, step);
      co_await Seconds(position.x <= -2 * width ? pause : stepWait);
    } else {
      // Reached at -1274, where neither branch above matches. `forward` turns false on the first
      // step back and stays so until 0, which keeps those branches from catching the strip halfway
      // and sending it forward again.
      position.x = Towards(x, 0, step);
      forward = position.x >= 0;
      co_await Seconds(forward ? pause : stepWait);
    }
  }
}

void MainBannerDataHandler::Start() {
  if (auto* button = Owner().Get<Button>())
    button->onClick.Subscribe(*this, &MainBannerDataHandler::ClickEvent);
}

void MainBannerDataHandler::ClickEvent() {
  // Counted before the action check, so a first banner that does nothing when tapped is logged
  // too.
  if (bannerInfo.order == 0)
    device::Analytics().LogEvent("home_tap", {{"type", std::string("clk_first_banner")}});
  PlaySoundSource(mSoundVolume);
  if (!bannerInfo.hasClickAction) return;
  // At most one action is followed: a link wins over a category, and a category over an app.
  if (!bannerInfo.clickActionOpenLink.empty()) {
    device::OpenLink(bannerInfo.clickActionOpenLink);
  } else if (!bannerInfo.clickActionOpenCategoryCode.empty()) {
    if (Object* ui = Scenes().Find(uiManagerName)) {
      ui->Require<MainSceneUIManager>().OpenLibraryWithCategory(bannerInfo.clickActionOpenCategoryCode);
    }
  } else if (!bannerInfo.clickActionOpenApp.android.actionUrl.empty()) {
    device::OpenLink(bannerInfo.clickActionOpenApp.android.actionUrl);
  }
}

void CollectionDataHandler::Awake() {
  if (Object* ui = Scenes().Find(uiManagerName)) uiMgr = ui->Get<MainSceneUIManager>();
  if (auto* button = Owner().Get<Button>())
    button->onClick.Subscribe(*this, &CollectionDataHandler::ClickEvent);
}

void CollectionDataHandler::ClickEvent() {
  // Without a carrier there is nowhere to put the page's data, so the tap ends before it is logged
  // or heard.
  if (!IsEnabled() || !imageDataMgr) return;
  // -1 means that the slot has no place to report. A home slot logs clk_recommend_1 and a library
  // slot clk_recommend_4.
  if (recommendIndex != -1) {
    device::Analytics().LogEvent("home_tap", {{"type", fmt::format("clk_recommend_{}", recommendIndex)}});
  }
  PlaySoundSource(mSoundVolume);
  // Written before OpenFreshPage, which may start loading the scene straight away.
  imageDataMgr->id = content.id;
  imageDataMgr->is_free = content.is_free;
  imageDataMgr->is_new = content.is_new;
  imageDataMgr->badge = content.badge;
  OpenFreshPage(uiMgr.Get(), *imageDataMgr, networkMgr.Get(), content.id);
}

// Only the picture shown is kept, so that a thumbnail read again by a later fill lets the old one go.
void HomeButtonManager::SetTextureToBtn(const TexturePtr& tex) {
  // A null texture leaves the current picture and its reference as they are.
  if (!tex) return;
  texList.assign(1, tex);
  if (thumbnailBtn && thumbnailBtn->image)
    thumbnailBtn->image->sprite = ColoringUtility::ConvertTextureToSprite(tex);
}

void HomeButtonManager::SetLocalTextureToBtn(const std::string& thumbnailBytes) {
  SetTextureToBtn(std::make_shared<Texture>(DecodePicture(thumbnailBytes, content::largestPictureShown)));
}

// The url is taken by value because the coroutine outlives the call that started it.
// SetTextureDone is raised only after a successful fetch and decode; a failure of either is logged
// and the slot keeps its picture.
Routine HomeButtonManager::FetchPicture(std::string url) {
  try {
    const std::string bytes = co_await content::FetchBytes(url);
    SetLocalTextureToBtn(bytes);
    SetTextureDone.Raise();
  } catch (const std::exception& error) {
    LogWarning("[HomeButtonManager] {}", error.what());
  }
}

void HomeButtonManager::SetNewSprite() {
  if (!newhotbtn) return;
  // An earlier page may have hidden the badge, so it is switched on as well as given its sprite.
  newhotbtn->SetActive(true);
  if (auto* image = newhotbtn->Get<Image>()) image->sprite = newSprite;
}

void HomeButtonManager::SetHotSprite() {
  if (!newhotbtn) return;
  newhotbtn->SetActive(true);
  if (auto* image = newhotbtn->Get<Image>()) image->sprite = hotSprite;
}

// Hidden rather than made see-through, so that nothing is left of it.
void HomeButtonManager::DeactiveBadge() { IsNewHotObjectActivate(false); }

void HomeButtonManager::IsNewHotObjectActivate(bool isActive) {
  if (newhotbtn) newhotbtn->SetActive(isActive);
}

// Uses the first RawImage found under the button's object. Unlike on a home slot, a null texture
// is passed on and replaces the one shown.
void CollectionButtonManager::SetTextureToBtn(const TexturePtr& tex) {
  if (!thumbnailBtn) return;
  const auto pictures = thumbnailBtn->Owner().GetAllInChildren<RawImage>();
  if (!pictures.empty()) pictures.front()->texture = tex;
}

Routine MainBannerButtonManager::FetchPicture(std::string url) {
  try {
    const std::string bytes = co_await content::FetchBytes(url);
    texRef = std::make_shared<Texture>(DecodePicture(bytes, content::largestBannerShown));
    if (thumbnailImg) thumbnailImg->sprite = ColoringUtility::ConvertTextureToSprite(texRef);
  } catch (const std::exception& error) {
    LogWarning("[MainBannerButtonManager] {}", error.what());
  }
}

void MainSceneUIManager::AlignHomeSubViews() {
  if (!pmbccSystem) return;
  // Both in order, one to a slot, whatever their orders are; more than the slots are left out.
  auto& banners = pmbccSystem->GetMainBannerCache();
  auto found = banners.begin();
  for (const auto& handle : homeBannerButtonArray) {
    Object* slot = handle.Get();
    // A missing slot uses up no banner, since `found` advances only after a slot is filled. With
    // five slots and three banners, the first three are filled and the last two hidden.
    if (!slot) continue;
    slot->SetActive(found != banners.end());
    if (found == banners.end()) continue;
    // The handler is reused on later fills; a second one would answer the same tap again.
    auto* handler = slot->Get<MainBannerDataHandler>();
    if (!handler) handler = &slot->Add<MainBannerDataHandler>();
    handler->bannerInfo = found->second.bannerInfo;
    slot->name = "banner-" + found->second.bannerInfo.id;
    if (auto* image = slot->ChildCount() > 0 ? slot->Child(0).Get<Image>() : nullptr) {
      image->sprite = ColoringUtility::ConvertTextureToSprite(found->second.texRef);
    }
    ++found;
  }

  auto& pages = pmbccSystem->GetHomeCollectionCache();
  auto next = pages.begin();
  for (const auto& handle : homeCollectionButtonArray) {
    Object* slot = handle.Get();
    if (slot) slot->SetActive(next != pages.end());
    if (!slot || next == pages.end()) continue;
    content::older::HomeContentCache& entry = (next++)->second;
    const TexturePtr picture = FillPageSlot(*slot, entry, entry.contentInfo, 1);
    if (auto* button = slot->Get<HomeButtonManager>()) {
      button->SetTextureToBtn(picture);
      const std::string& badge = entry.contentInfo.badge;
      // All three cases set the badge, because the slot may still show that of the page it held
      // before.
      if (badge == framework::ColoringParameters::NEWBadge) {
        button->SetNewSprite();
      } else if (badge == framework::ColoringParameters::HOTBadge) {
        button->SetHotSprite();
      } else {
        button->DeactiveBadge();
      }
    }
  }
}

TexturePtr MainSceneUIManager::FillPageSlot(Object& slot, content::older::PagePictures& pictures,
                                            const content::older::Contents& page, int recommendIndex) {
  slot.name = "page-" + page.id;
  pictures.storedFileName = Preferences().GetString(page.id);
  // An empty name means no saved work. The slot then opens a fresh page, and the other kind of
  // handler is dropped so that one tap does not trigger both.
  if (pictures.storedFileName.empty()) {
    Drop<ImageDataHandler>(slot);
    auto& handler = Use<CollectionDataHandler>(slot);
    handler.content = page;
    handler.networkMgr = networkMgr;
    handler.imageDataMgr = Carrier();
    handler.recommendIndex = recommendIndex;
    // Lets go of a saved thumbnail from an earlier fill, now that the page has no saved work.
    pictures.texRef = nullptr;
    return pictures.thumbnailTexData;
  }
  Drop<CollectionDataHandler>(slot);
  auto& handler = Use<ImageDataHandler>(slot);
  handler.SetContent(page);
  handler.is_daily = page.is_daily;
  // The stored name ties the slot to the saved work, where the branch above ties it to the page
  // alone.
  handler.fileName = pictures.storedFileName;
  handler.isMandala = false;
  handler.paintingSource = paintingData;
  handler.recommendIndex = recommendIndex;
  // Without the saved thumbnail the server's picture stands in.
  pictures.texRef = SaveSystem::Instance().GetStoredThumbnailTexture(pictures.storedFileName);
  return pictures.texRef ? pictures.texRef : pictures.thumbnailTexData;
}

}  // namespace screens::older
