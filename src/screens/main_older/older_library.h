/*
 * Declares the components that carry a library button's data, and the factories that build such
 * buttons. A factory takes the content entry, the parent and in most cases a size as arguments,
 * and hands the new button back as a reference, so its caller has no null result to test. The two
 * data handlers reach the managers through handles, which can be empty, while the category and the
 * page entry are values that each handler holds itself.
 */
#pragma once

#include <map>
#include <string>

#include "content/cache/older_cache_entries.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace content {
// Named without its header, because handles, pointers and references need no more than the name. A
// source file that reads its fields has to include the definition.
class ImageDataManager;
namespace older {
class NetworkManager;
}
}  // namespace content

// The library panel of the older main screen: the category filters and the buttons that the panels make.
namespace screens::older {

class MainSceneUIManager;

// A category's filter button: its two looks, and its click sound.
class ColoringCollectionFilterDataHandler : public engine::Component {
 public:
  content::older::ObCategory category;
  // A handle does not keep a manager in place for the button, so test it before each use.
  engine::Handle<content::older::NetworkManager> networkMgr;
  engine::Handle<engine::Object> parentScrollContent;
  engine::SpritePtr pressedSprite;
  engine::SpritePtr disabledSprite;
  engine::Handle<engine::AudioSource> audioSource;
  float mSoundVolume = 1;

  void Start() override;
  void ApplyBasicButtonSound();
  void PlayButtonSound();
};

// Makes the buttons of the filter strip and of the gallery from their templates.
class ButtonMaker : public engine::Component {
 public:
  engine::Handle<MainSceneUIManager> uiMgr;

  // The factories are static: they have no `uiMgr` to read and can be called without a ButtonMaker
  // object. The network manager is a pointer and can be null by its type, whereas the references
  // must name live objects. The map runs in the order of its string keys, not in the order of
  // insertion.
  [[nodiscard]] static engine::Object& GetNewColoringFilterBtn(
      const content::older::CategoryListCache& categoryInfo, content::older::NetworkManager* networkManager,
      engine::Object& coloringGridScrollContent,
      const std::map<std::string, content::older::CategoryListCache>& filterCache, engine::Object& parent);
  // The path is a view of the caller's characters, so whatever outlives the call needs its own
  // copy. When the last argument is left out the index is -1, which no position counted from 0 can
  // equal.
  [[nodiscard]] static engine::Object& GetNewGalleryBtn(std::string_view path, float width, float height,
                                                        const content::ImageDataManager& galleryInfo,
                                                        bool isMandala, engine::Object* paintingData,
                                                        float paddingSize, engine::Object& parent,
                                                        int collectionIndex = -1);
  [[nodiscard]] static engine::Object& GetMakeNewBtn(float width, float height, engine::Object& parent);
  [[nodiscard]] static engine::Object& GetNewColoredContentBtn(
      float width, float height, const content::older::ObCategoryContent& content,
      const content::ImageDataManager& imageDataManager, bool isMandala, engine::Object& parent);
  [[nodiscard]] static engine::Object& GetNewColoringCategoryBtn(
      std::string_view path, float width, float height, const content::older::ObCategoryContent& content,
      content::older::NetworkManager* networkManager, engine::Object& parent);
  [[nodiscard]] static engine::Object& GetNewBannerBtn(std::string_view path, float width, float height,
                                                       const content::older::ObMainBanner& bannerInfo,
                                                       engine::Object& parent);
  [[nodiscard]] static engine::Object& GetNewCollectionBtn(std::string_view path, float width, float height,
                                                           const content::older::Contents& contentInfo,
                                                           content::older::NetworkManager* networkManager,
                                                           content::ImageDataManager* imageDataMgr,
                                                           engine::Object& parent, int collectionIndex = -1);
};

// A second kind of page button, which nothing makes.
class CategoryDataHandler : public engine::Component {
 public:
  // A value and not a handle: the button has an entry of its own to read, whatever becomes of the
  // managers below.
  content::older::ObCategoryContent ccData;
  engine::Handle<content::older::NetworkManager> networkMgr;
  engine::Handle<content::ImageDataManager> imageDataMgr;
  engine::Handle<MainSceneUIManager> uiMgr;

  void Awake() override;
  void ClickEvent();
};

}  // namespace screens::older
