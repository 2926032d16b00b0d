/*
 * Declares the component behind the older main screen, together with the scene objects and helpers
 * it works on. The public handles come in two groups: those set in the scene, and those that
 * InitializeComponents or OnEnable looks up or creates. Tab handlers, catalogue events and account
 * events meet in this one object and share its connection flag, its category IDs and its lists of
 * slots and buttons. The private flags at the end record which subscriptions are already made,
 * because OnEnable can run again on the same component.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/cache/older_cache_entries.h"
#include "engine/media/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/main/finished_work.h"

namespace content {
class ImageDataManager;
namespace older {
class NetworkManager;
class PMBColoringCacheSystem;
}  // namespace older
}  // namespace content

namespace framework {
class AdManager;
}

namespace screens {
class TabbarManager;
}

// The older main screen, "MainScene", on the object "UIManager": its five panels over the older catalogue.
namespace screens::older {

class ButtonMaker;
class LoadingPanelManager;
class MainPanelMemorizer;
class ImageDataHandler;

class MainSceneUIManager : public engine::Component {
 public:
  static constexpr auto SOUNDEFFECTS_PLAYER_PREFS = "soundeffects_volume";

  // --- Set in the scene

  engine::Handle<engine::Object> homePanel;
  engine::Handle<engine::Object> coloringPanel;
  engine::Handle<engine::Object> galleryPanel;
  engine::Handle<engine::Object> interactivePanel;
  engine::Handle<engine::Object> mypagePanel;
  // Shown over home and library while isNetworkConnect is false, and hidden when another tab is
  // opened.
  engine::Handle<engine::Object> noInternetPanel;
  engine::Handle<engine::Button> mandalaBtn;
  engine::Handle<engine::Object> coloringGridScrollContent;
  engine::Handle<engine::Object> coloringFilterScrollContent;
  engine::Handle<engine::Object> galleryView;
  engine::Handle<engine::Object> galleryGridScrollContent;
  engine::Handle<engine::Object> galleryIntroText;
  engine::Handle<engine::Button> galleryEditBtn;
  // Handed to ButtonMaker with each gallery item that is made.
  float galleryPaddingSize = 0;
  engine::Handle<engine::Button> ResetGridPosBtn;
  engine::Handle<engine::Object> mpLoginView;
  engine::Handle<engine::Button> mpLoginBtn;
  engine::Handle<engine::Button> mpSignupBtn;
  engine::Handle<engine::Object> mpMembershipView;
  engine::Handle<engine::Text> mpUserAccount;
  engine::Handle<engine::Button> accountInfo1;
  engine::Handle<engine::Button> mpMembershipSignoutBtn;
  engine::Handle<engine::Button> personalInfoBtn;
  engine::Handle<engine::Button> openSourceInfoBtn;
  engine::Handle<engine::Button> serviceUsageInfoBtn;
  // May be empty. In that case no handler opens a fetched page, and a retry skips the library
  // request.
  engine::Handle<content::older::NetworkManager> networkMgr;
  // Done once the page whose line art is being fetched can open: starting a work over forgets it only then.
  BeforeOpening beforeFetchedPageOpens;
  engine::TexturePtr watermarkTexture;
  engine::TexturePtr watermarkTexture_EN;
  // Gets half the banner's height, unlike the two areas below, which get all of it.
  engine::Handle<engine::Object> interactiveAdArea;
  engine::Handle<engine::Object> bottomAdSpaceArea;
  engine::Handle<engine::Object> mpAdSpaceArea;
  std::vector<engine::Handle<engine::Object>> homeBannerButtonArray;
  std::vector<engine::Handle<engine::Object>> homeCollectionButtonArray;
  std::vector<engine::Handle<engine::Object>> libraryButtonArray;
  // Makes one more library slot when a category has more pages than there are slots.
  engine::Builder librarySlotTemplate;

  // --- Found in code

  engine::Handle<LoadingPanelManager> loadingPanelManager;
  engine::Handle<TabbarManager> tabbarMgr;
  engine::Handle<content::older::PMBColoringCacheSystem> pmbccSystem;
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<ButtonMaker> btnMaker;
  // The object that carries an ImageDataManager from scene to scene. OnEnable creates it when no
  // earlier one is found.
  engine::Handle<engine::Object> paintingData;
  // Remembers the open panel and the library category across scenes. It is created like
  // paintingData and must exist before InitializeThePanel reads it.
  engine::Handle<engine::Object> panelMemorizer;
  engine::Handle<engine::Toggle> homeBtn;
  engine::Handle<engine::Toggle> coloringBtn;
  engine::Handle<engine::Toggle> galleryBtn;
  engine::Handle<engine::Toggle> interactiveBtn;
  engine::Handle<engine::Toggle> mypageBtn;
  std::vector<engine::Handle<engine::Object>> newCategoryFilterBtnList;
  // The delete buttons of the listed works, one for each item that has such a button. Items can be
  // destroyed while their handles are still here, so test a handle before use.
  std::vector<engine::Handle<engine::Object>> galleryCancelBtnList;
  // Columns of the library and gallery grids: 2 on a phone, raised to 3 in OnEnable on a tablet.
  int cellCount = 2;
  // Holds the result of the last CheckInternetConnection, or true from the moment of a retry. It
  // does not follow the network by itself, so check again before relying on it.
  bool isNetworkConnect = false;
  // Stays empty when the scene has no ad manager object.
  engine::Handle<framework::AdManager> adMgr;
  float mSoundVolume = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // --- Shell

  void InitializeComponents();
  void ApplyBasicButtonSound();
  void PlayButtonAudioSource();
  void ActivateLoadingPanel(bool isActivate);
  void CorBackBtnUpdate();
  void RegisterCacheSystemEvent();
  void RegisterMembershipEvent();
  void AdmobSetting();
  // Sets the bottom padding of both grids so that their last row can scroll clear of the banner.
  // With false, just the base padding remains.
  void ChangeADAreaGridLayout(bool isAD);
  void SetUIButtonEvents();
  void InitializeThePanel();
  void RefreshTheLibraryPanel();
  // Updates isNetworkConnect and shows the no-internet panel on failure. On success it leaves the
  // panel as it is, so hiding it is up to the caller.
  void CheckInternetConnection();
  void SyncMembershipView();
  // Called after a work is deleted, once its delete button has left galleryCancelBtnList.
  void RefreshWholeScreen();
  void ResetColoringGridLayout();
  void AlignHomeViewCallback();
  void SetCategoryContentCallback(const std::string& categoryID);
  void CheckHashCategoryCallback(bool value, const std::optional<std::string>& categoryID);

  // --- Home

  void AlignHomeSubViews();

  // --- Library

  void AlignLibraryFilterSubView();
  void InitLibraryContent();
  void AlignCategoryContentSubView(const std::string& categoryID);
  void ArrangeCategoryContent(std::vector<content::older::CategoryCache>& categoryCacheList);
  void CategoryFilterClickEvent(engine::Button& newCategoryFilterBtnCompo,
                                engine::Image& newCategoryFilterSVGCompo,
                                engine::Object& newCategoryFilterBtn,
                                const std::vector<engine::Handle<engine::Object>>& btnList);
  void OpenLibraryWithCategory(const std::string& categoryID);

  // --- Gallery

  void AlignGallerySubView();
  void EditGalleryItems();
  [[nodiscard]] const std::vector<engine::Handle<engine::Object>>& GetGalleryCancelBtnList() const {
    return galleryCancelBtnList;
  }

  [[nodiscard]] content::ImageDataManager* Carrier() const;

 private:
  // The values serve as indexes into the panel and toggle arrays and are converted from the
  // remembered panel, so a new or moved entry must be matched in all of those places.
  enum class Tab { home, library, gallery, mandala, myPage };

  void ShowPanel(Tab tab);
  // Acts on a toggle being switched on and ignores the one being switched off.
  void OnTab(Tab tab, bool isOn);
  void ShowAdRoom();
  void OnRetryNetwork();
  // Runs over several frames behind the loading cover, and needs pmbccSystem to be set when it
  // starts.
  engine::Routine RefillCatalogue();
  void OnLoginedUser();
  void OnNotLoginedUser();
  // Gives the slot the handler for the page, with or without a saved work, and returns its picture.
  engine::TexturePtr FillPageSlot(engine::Object& slot, content::older::PagePictures& pictures,
                                  const content::older::Contents& page, int recommendIndex);
  void FillLibrarySlot(engine::Object& slot, content::older::CategoryCache& entry);
  void ShowLibraryContent();
  void OnFilterClick(const std::string& categoryID);
  void OnCategoryFetched(const std::string& categoryID);
  [[nodiscard]] bool IsLibraryShown() const;
  // None for a category without pages.
  [[nodiscard]] std::vector<content::older::CategoryCache>* PagesOf(const std::string& categoryID) const;
  [[nodiscard]] engine::Object& LibrarySlot(std::size_t index);
  // False when the work has no thumbnail to show.
  bool AddGalleryItem(const std::string& templatePath, const content::ImageDataManager& record,
                      bool isMandala);
  // Loops for as long as the routine lives and ends after asking the application to quit.
  engine::Routine BackKey();

  // Held so that OnDestroy can cancel them: the cache system is a separate object, and the
  // handlers point back to this one.
  engine::Subscription bannerDone_;
  engine::Subscription categoryContentDone_;
  engine::Subscription hashCategoryDone_;
  // The category whose pages the grid holds, and the one it was last asked to show.
  std::string shownCategoryID_;
  std::string wantedCategoryID_;
  std::set<std::string> completingCategories_;
  // Each flag turns true once its events are subscribed or the attempt is made, and is not reset,
  // which keeps one event from being handled twice.
  bool cacheWired_ = false;
  bool panelEventsWired_ = false;
  bool retryWired_ = false;
  bool buttonsWired_ = false;
};

}  // namespace screens::older
