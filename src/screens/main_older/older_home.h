#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/records/older_records.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/main/finished_work.h"

namespace content {
class ImageDataManager;
namespace older {
class NetworkManager;
}
}  // namespace content

// The home panel of the older main screen: a strip of banners that moves by itself, and the collection.
namespace screens::older {

class MainSceneUIManager;

// Slides the strip to each banner in turn, pausing on each, and runs back to the first.
class HomeBannerScrollingManager : public engine::Component {
 public:
  static constexpr float mobileBannerWidth = 637;
  static constexpr float tabletBannerWidth = 871;

  engine::Handle<engine::Object> bannerScrollContent;
  bool forward = true;
  engine::RoutineHandle corBanner;

  void OnEnable() override;

 private:
  engine::Routine Slide(float width, float speed);
};

// A banner slot: follows the banner's link, category or app.
class MainBannerDataHandler : public engine::Component {
 public:
  content::older::ObMainBanner bannerInfo;
  engine::Handle<engine::AudioSource> audioSource;
  float mSoundVolume = 1;

  void Start() override;
  void ClickEvent();
};

// A page without a saved work: opens it for coloring once its line art is stored.
class CollectionDataHandler : public engine::Component {
 public:
  // 1 on a home slot, 4 on a library slot.
  int recommendIndex = -1;
  content::older::Contents content;
  engine::Handle<content::older::NetworkManager> networkMgr;
  engine::Handle<content::ImageDataManager> imageDataMgr;
  engine::Handle<MainSceneUIManager> uiMgr;
  engine::Handle<engine::AudioSource> audioSource;
  float mSoundVolume = 1;

  void Awake() override;
  void ClickEvent();
};

// A home slot's picture and badge.
class HomeButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Button> thumbnailBtn;
  engine::Handle<engine::Object> newhotbtn;
  engine::SpritePtr newSprite;
  engine::SpritePtr hotSprite;
  std::vector<engine::TexturePtr> texList;
  engine::Event<> SetTextureDone;

  void SetTextureToBtn(const engine::TexturePtr& tex);
  void SetLocalTextureToBtn(const std::string& thumbnailBytes);
  void SetRemoteTextureToBtn(std::string url) { StartRoutine(FetchPicture(std::move(url))); }
  void SetNewSprite();
  void SetHotSprite();
  void DeactiveBadge();
  void IsNewHotObjectActivate(bool isActive);
  void ReleaseTheTexture() { texList.clear(); }

 private:
  engine::Routine FetchPicture(std::string url);
};

// A library slot's picture.
class CollectionButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Button> thumbnailBtn;
  engine::Event<> SetTextureDone;

  void SetTextureToBtn(const engine::TexturePtr& tex);
};

class MainBannerButtonManager : public engine::Component {
 public:
  engine::Handle<engine::Image> thumbnailImg;
  engine::TexturePtr texRef;

  void SetRemoteTextureToBtn(std::string url) { StartRoutine(FetchPicture(std::move(url))); }
  void DestroyTexture() { texRef.reset(); }

 private:
  engine::Routine FetchPicture(std::string url);
};

// Covers the screen and opens the page in the older coloring screen, right after `beforeOpening`, fetching
// its line art first if it is not stored.
void OpenOlderPage(MainSceneUIManager* uiMgr, content::older::NetworkManager* networkMgr,
                   const std::string& contentID, BeforeOpening beforeOpening = {});
// The same for a fresh page, which resumes no earlier work.
void OpenFreshPage(MainSceneUIManager* uiMgr, content::ImageDataManager& carrier,
                   content::older::NetworkManager* networkMgr, const std::string& contentID,
                   BeforeOpening beforeOpening = {});

}  // namespace screens::older
