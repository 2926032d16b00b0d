/*
 * Runs the older main screen: it finds its helpers, wires tabs, buttons and events, and switches
 * between the home, library, gallery, mandala and my page panels. Awake collects the scene objects
 * and asks for the login state; OnEnable then sets up ads and grids, restores the remembered panel
 * and, when connected, asks for the content. From there tab changes go through OnTab, while the
 * cache system, network manager and account layer answer through events. The remembered panel and
 * category live on an object kept across scenes, so they outlast this component.
 */
#include "screens/main_older/main_scene_ui_manager.h"

#include <fmt/format.h>

#include "coloring/older/older_names.h"
#include "content/cache/pmb_coloring_cache_system.h"
#include "content/server/network_manager.h"
#include "content/storage/image_data_manager.h"
#include "device/analytics.h"
#include "device/links.h"
#include "device/toasts.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/storage/translations.h"
#include "engine/web/web.h"
#include "framework/app/coloring_parameters.h"
#include "framework/app/coloring_utility.h"
#include "framework/app/fixed_constant_data.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ad_manager.h"
#include "screens/main/main_shell.h"
#include "screens/main/mypage_tab.h"
#include "screens/main/page_opening.h"
#include "screens/main/tabbar_manager.h"
#include "screens/main_older/older_library.h"
#include "screens/main_older/older_panels.h"
#include "screens/main_older/older_scene_names.h"
#include "screens/main_older/older_widgets.h"

namespace screens::older {

using namespace engine;
using content::ImageDataManager;
using framework::AdMobManager;
using framework::AdsStyle;
using framework::ColoringParameters;
using framework::IsTablet;
using framework::MembershipManager;
using framework::ObKOVWrapper;

namespace {

// A page of the account service, whose host the build sets as "accountHost".
std::string AccountPage(std::string_view pathAndQuery) {
  // The host is joined straight to the path, so the argument must bring its own leading slash, as
  // both callers do.
  return fmt::format("https://{}{}", Settings().Text("accountHost"), pathAndQuery);
}

template <class T>
Handle<T> FoundOn(Object* object) {
  // A missing object and a missing component both end as an empty handle, so callers test the
  // handle and need not know which was absent.
  return object ? Handle<T>(object->Get<T>()) : Handle<T>();
}

template <class T>
Handle<T> Named(std::string_view name) {
  return FoundOn<T>(Scenes().Find(name));
}

template <class T>
Handle<T> Tagged(std::string_view tag) {
  return FoundOn<T>(Scenes().FindWithTag(tag));
}

void SetBottomPadding(const Handle<Object>& grid, float padding) {
  if (auto* layout = grid ? grid->Get<GridLayout>() : nullptr) layout->padding.bottom = padding;
}

void ShowSized(const Handle<Object>& area, float width, float height) {
  if (!area) return;
  area->SetActive(true);
  area->SetSize({width, height});
}

}  // namespace

void MainSceneUIManager::Awake() {
  framework::ColoringUtility::SetOrientation(framework::ColoringUtility::DesiredOrientation::Portrait);
  // Components come before the account listeners because a signed-out answer runs ShowAdRoom,
  // which needs tabbarMgr to size the tab bar's ad area.
  InitializeComponents();
  // The account layer answers at once, so its listeners come first.
  RegisterMembershipEvent();
  ObKOVWrapper::RefreshLoginState();
}

void MainSceneUIManager::InitializeComponents() {
  loadingPanelManager = Named<LoadingPanelManager>(loadingPanelName);
  tabbarMgr = Tagged<TabbarManager>(TabbarManager::tag);
  pmbccSystem = Named<content::older::PMBColoringCacheSystem>(cacheName);
  audioSource = Named<AudioSource>(soundSourceName);
  btnMaker = Named<ButtonMaker>(buttonMakerName);
  // paintingData and panelMemorizer may remain from an earlier visit, since both are kept across
  // scenes. When they are not found, OnEnable makes them.
  paintingData = Scenes().Find(coloring::older::paintingSource);
  panelMemorizer = Scenes().Find(panelStorageName);
  homeBtn = Tagged<Toggle>(homeToggleTag);
  coloringBtn = Tagged<Toggle>(colorToggleTag);
  galleryBtn = Tagged<Toggle>(galleryToggleTag);
  interactiveBtn = Tagged<Toggle>(interactiveToggleTag);
  mypageBtn = Tagged<Toggle>(myPageToggleTag);
  newCategoryFilterBtnList.clear();
}

void MainSceneUIManager::OnEnable() {
  // The cover is lifted later, by AlignHomeViewCallback or SetCategoryContentCallback once content
  // is ready, or by the offline branch below.
  ActivateLoadingPanel(true);
  Screen().fullScreen = true;
  if (audioSource) audioSource->playOnAwake = false;
  ApplyBasicButtonSound();
  CorBackBtnUpdate();
  RegisterCacheSystemEvent();
  if (!paintingData) {
    Object& carrier = Scenes().Current().AddChild(coloring::older::paintingSource);
    // Carrier() looks for this component on the object, so an object without it would count as no
    // carrier at all.
    carrier.Add<ImageDataManager>();
    carrier.KeepAcrossScenes();
    paintingData = carrier;
  }
  if (!panelMemorizer) {
    Object& storage = Scenes().Current().AddChild(panelStorageName);
    storage.Add<MainPanelMemorizer>();
    storage.KeepAcrossScenes();
    panelMemorizer = storage;
  }
  // The check screen's gallery button asks for the gallery, once.
  if (std::exchange(*ColoringParameters::panelTypeBefore, framework::PanelType::HOME) ==
      framework::PanelType::GALLERY) {
    // This has to precede InitializeThePanel, which opens whatever panel the memorizer holds. The
    // exchange has already put HOME back, so a later enabling keeps the panel remembered by then.
    if (auto* memory = FindPanelMemorizer()) memory->SetActivePanel(activePanel::galleryPanel);
  }
  AdmobSetting();

  if (IsTablet()) cellCount = 3;
  if (auto* library = coloringGridScrollContent ? coloringGridScrollContent->Get<GridLayout>() : nullptr) {
    // Cells, gaps and sides add up to a fixed width: on a tablet 29 + 3 x 274 + 2 x 40 + 29 = 960,
    // on a phone 44 + 2 x 292 + 48 + 44 = 720. A change to one of them needs a matching change in
    // another to keep the sum.
    library->cellSize = IsTablet() ? Vec2{274, 300} : Vec2{292, 319};
    library->spacing = IsTablet() ? Vec2{40, 38} : Vec2{48, 38};
    // Just the sides are written, which leaves the bottom padding that AdmobSetting has given this
    // grid for the banner.
    library->padding.left = library->padding.right = IsTablet() ? 29.0f : 44.0f;
    library->columns = cellCount;
  }
  if (auto* gallery = galleryGridScrollContent ? galleryGridScrollContent->Get<GridLayout>() : nullptr) {
    // With the first two paddings as the sides, the sums match the library's: 36 + 3 x 274 + 2 x
    // 33 + 36 = 960 on a tablet and 46 + 2 x 292 + 44 + 46 = 720 on a phone.
    gallery->cellSize = IsTablet() ? Vec2{274, 310} : Vec2{292, 330};
    gallery->padding = IsTablet() ? Padding{36, 36, 126, 100} : Padding{46, 46, 115, 100};
    gallery->spacing = IsTablet() ? Vec2{33, 42} : Vec2{44, 34};
    gallery->columns = cellCount;
  }

  SetUIButtonEvents();
  InitializeThePanel();
  const MainPanelMemorizer* memory = FindPanelMemorizer();
  if (memory && memory->aPanel == activePanel::libraryPanel) RefreshTheLibraryPanel();
  for (const auto& cancel : galleryCancelBtnList) {
    if (cancel) cancel->SetActive(false);
  }
  CheckInternetConnection();
  if (isNetworkConnect) {
    AlignHomeSubViews();
    AlignLibraryFilterSubView();
    ShowLibraryContent();
  } else {
    // Nothing is laid out offline, so nothing else would take the cover away.
    ActivateLoadingPanel(false);
  }
  // A second enabling stops here, since subscribing again would lay out the gallery twice for one
  // event.
  if (std::exchange(panelEventsWired_, true)) return;
  if (auto* gallery = galleryPanel ? galleryPanel->Get<GalleryEventManager>() : nullptr) {
    gallery->galleryEnableEvent.Subscribe(*this, [this] { AlignGallerySubView(); });
  }
}

void MainSceneUIManager::OnDestroy() {
  // These three subscriptions are made without the component as owner, and their handlers capture
  // this. Left in place, they could be called on a destroyed screen.
  bannerDone_.Cancel();
  categoryContentDone_.Cancel();
  hashCategoryDone_.Cancel();
}

void MainSceneUIManager::ApplyBasicButtonSound() {
  if (!audioSource) return;
  mSoundVolume = Preferences().GetFloat(SOUNDEFFECTS_PLAYER_PREFS, 0);
  audioSource->volume = mSoundVolume;
}

void MainSceneUIManager::PlayButtonAudioSource() {
  if (!audioSource) return;
  // The volume is read again before the sound, so a preference changed since OnEnable takes effect
  // at once.
  ApplyBasicButtonSound();
  audioSource->Play();
}

void MainSceneUIManager::ActivateLoadingPanel(bool isActivate) {
  if (loadingPanelManager) loadingPanelManager->ActiveLoadingPanel(isActivate);
}

void MainSceneUIManager::CorBackBtnUpdate() { StartRoutine(BackKey()); }

// A second press of the back key within 2 s quits.
Routine MainSceneUIManager::BackKey() {
  constexpr float window = 2.0f;
  for (;;) {
    if (!Input().WasHit(Key::Back) || Scenes().CurrentName() != coloring::older::mainScene) {
      co_await NextFrame();
      continue;
    }
    // Letting a frame pass keeps the first press from being read again as the second one in the
    // loop below.
    co_await NextFrame();
    float waited = 0;
    device::ShowToast(Translate("exit_program"));
    // Frame times are added up: at 0.5 s a frame, the fourth frame brings waited to 2.0 and ends
    // the window. The next press then counts as a first one and shows the toast again.
    while (waited < window) {
      if (Input().WasHit(Key::Back)) {
        Application().Quit();
        co_return;
      }
      co_await NextFrame();
      waited += Time().Delta();
    }
  }
}

void MainSceneUIManager::RegisterCacheSystemEvent() {
  // The order of the two tests matters: without a cache system the flag stays false, so a later
  // enabling can still subscribe.
  if (!pmbccSystem || std::exchange(cacheWired_, true)) return;
  bannerDone_ = pmbccSystem->CheckHashAndUpdateDoneEvent.Subscribe([this] { AlignHomeViewCallback(); });
  categoryContentDone_ = pmbccSystem->SetCategoryContentCachedDoneEvent.Subscribe(
      [this](const std::string& id) { SetCategoryContentCallback(id); });
  hashCategoryDone_ = pmbccSystem->CheckHashCategoryDoneEvent.Subscribe(
      [this](bool value, const std::optional<std::string>& id) { CheckHashCategoryCallback(value, id); });
}

void MainSceneUIManager::RegisterMembershipEvent() {
  ObKOVWrapper::LoginedUserEvent->Subscribe(*this, [this] { OnLoginedUser(); });
  ObKOVWrapper::NotLoginedUserEvent->Subscribe(*this, [this] { OnNotLoginedUser(); });
}

void MainSceneUIManager::AdmobSetting() {
  // Without the ad manager object adMgr stays empty and no ad room is made here.
  if (!Scenes().Find(adManagerName)) return;
  adMgr = framework::AdManager::Instance();
  // Two stored flags put off the interstitial. Starting with both unset, the first call just sets
  // IsStartApplication at the end, the second sets IsFirstEndInterstitialADs, and the third is the
  // first to ask for an interstitial.
  if (Preferences().GetInt(ColoringParameters::IsStartApplication) == 1) {
    if (Preferences().GetInt(ColoringParameters::IsFirstEndInterstitialADs) != 1) {
      Preferences().SetInt(ColoringParameters::IsFirstEndInterstitialADs, 1);
      Preferences().Save();
    } else {
      AdMobManager::Instance().SetAdsStyle(AdsStyle::Interstitial);
    }
  }
  ShowAdRoom();
  Preferences().SetInt(ColoringParameters::IsStartApplication, 1);
}

// Runs from AdmobSetting and again on a signed-out answer, so it has to bear repetition: sizes and
// paddings are set outright, not added to the earlier values.
void MainSceneUIManager::ShowAdRoom() {
  AdMobManager::Instance().SetAdsStyle(AdsStyle::Banner);
  ChangeADAreaGridLayout(true);
  const float height = AdMobManager::Instance().GetBannerHeight();
  const float width = AdAreaWidth();
  if (tabbarMgr) {
    tabbarMgr->isShowTabbarAdArea(true);
    tabbarMgr->setTabbarSizeArea(width, height);
  }
  ShowSized(bottomAdSpaceArea, width, height);
  ShowSized(mpAdSpaceArea, width, height);
  ShowSized(interactiveAdArea, width, height / 2);
}

void MainSceneUIManager::ChangeADAreaGridLayout(bool isAD) {
  const float base = IsTablet() ? 47.0f : 38.0f;
  const float banner = isAD ? AdMobManager::Instance().GetBannerHeight() : 0.0f;
  // For a banner height of 90.5 a tablet gets 47 + 90.5 = 137.5, cut to 137. Without ads a phone
  // gets the bare 38.
  const float padding = std::trunc(base + banner);
  SetBottomPadding(coloringGridScrollContent, padding);
  SetBottomPadding(galleryGridScrollContent, padding);
}

void MainSceneUIManager::SetUIButtonEvents() {
  // Wiring happens once per component, because a second pass would run the click and tab handlers
  // twice.
  if (std::exchange(buttonsWired_, true)) return;
  const std::array<std::pair<Handle<Toggle>, Tab>, 5> tabs{{{homeBtn, Tab::home},
                                                            {coloringBtn, Tab::library},
                                                            {galleryBtn, Tab::gallery},
                                                            {interactiveBtn, Tab::mandala},
                                                            {mypageBtn, Tab::myPage}}};
  for (const auto& [toggle, tab] : tabs) {
    if (toggle) toggle->onValueChanged.Subscribe(*this, [this, tab](bool isOn) { OnTab(tab, isOn); });
  }
  if (networkMgr) {
    networkMgr->DetailedContentInfoDoneEvent.Subscribe(*this, [this] {
      // The stored step is taken out before it runs, so it serves this page alone and cannot run
      // again for a later one.
      if (const BeforeOpening opening = std::exchange(beforeFetchedPageOpens, {})) opening();
      Scenes().LoadAsync(coloring::older::pageScene);
    });
    networkMgr->DetailedContentInfoFailedEvent.Subscribe(*this, [this] {
      // The page will not open, so its pending step is dropped. If it were kept, it would run when
      // some other page opens.
      beforeFetchedPageOpens = {};
      ActivateLoadingPanel(false);
      ReportDownloadFailure();
    });
  }
  // Skips buttons that the scene leaves unset and subscribes the action with this component as
  // owner.
  const auto wire = [this](const Handle<Button>& button, auto action) {
    if (button) button->onClick.Subscribe(*this, action);
  };
  wire(ResetGridPosBtn, [this] { ResetColoringGridLayout(); });
  wire(personalInfoBtn, [] { device::OpenLink(AccountPage("/terms?type=privacy-policy")); });
  wire(openSourceInfoBtn, [] { device::OpenLink(ObKOVWrapper::olsLinkAOS()); });
  wire(serviceUsageInfoBtn, [] { device::OpenLink(AccountPage("/terms?type=terms-and-conditions")); });
  wire(galleryEditBtn, [this] { EditGalleryItems(); });
  // The callback accepts whatever the popup passes and ignores it. The login state is asked for
  // again in any case, and the account events then update the view.
  wire(mpMembershipSignoutBtn, [] {
    MembershipManager::ShowLogoutConfirmPopupIfNeed([](auto&&...) { ObKOVWrapper::RefreshLoginState(); });
  });
  wire(accountInfo1, [this] {
    PlayButtonAudioSource();
    MembershipManager::ShowProfilePage([](const auto&) {});
  });
  wire(mpLoginBtn, [this] {
    device::Analytics().LogEvent("mypage_tap", {{"type", std::string("clk_signin")}});
    PlayButtonAudioSource();
    MembershipManager::Login([](const framework::KOVCallbackResult& result) {
      LogInfo("Login: {}", result.success ? "succeeded" : "failed");
      ObKOVWrapper::RefreshLoginState();
    });
  });
  wire(mpSignupBtn, [this] {
    LogInfo("[FB] Event: mypage_tap, parameter: type, value: clk_signup");
    device::Analytics().LogEvent("mypage_tap", {{"type", std::string("clk_signup")}});
    PlayButtonAudioSource();
    MembershipManager::Signup([](const framework::KOVCallbackResult& result) {
      LogInfo("Signup: {}", result.success ? "succeeded" : "failed");
    });
  });
  wire(mandalaBtn, [this] {
    LogInfo("[FB] Event: mandala_tap, parameter: type, value: clk_mandala");
    device::Analytics().LogEvent("mandala_tap", {{"type", std::string("clk_mandala")}});
    PlayButtonAudioSource();
    // adMgr is empty when AdmobSetting found no ad manager, and then the banner is left alone.
    if (adMgr) AdMobManager::Instance().HideBanner();
    Scenes().LoadAsync(ColoringParameters::MandalaScene);
  });
}

void MainSceneUIManager::ShowPanel(Tab tab) {
  // The panels stand in the order of Tab, whose value is the index: Tab::gallery is 2, so
  // galleryPanel is switched on and the other four off.
  const std::array panels{homePanel, coloringPanel, galleryPanel, interactivePanel, mypagePanel};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i]) panels[i]->SetActive(i == static_cast<std::size_t>(tab));
  }
}

void MainSceneUIManager::OnTab(Tab tab, bool isOn) {
  // A toggle also reports being switched off, and the tab being left must not bring its panel
  // back.
  if (!isOn) return;
  switch (tab) {
    case Tab::home:
      // This sets isNetworkConnect, which decides below whether the no-internet panel shows, so it
      // has to run first.
      CheckInternetConnection();
      PlayButtonAudioSource();
      ShowPanel(tab);
      if (noInternetPanel) noInternetPanel->SetActive(!isNetworkConnect);
      AlignHomeSubViews();
      return;
    case Tab::library:
      device::Analytics().LogEvent("library_tap");
      CheckInternetConnection();
      PlayButtonAudioSource();
      ShowPanel(tab);
      if (noInternetPanel) noInternetPanel->SetActive(!isNetworkConnect);
      AlignLibraryFilterSubView();
      ShowLibraryContent();
      return;
    case Tab::gallery:
      PlayButtonAudioSource();
      ShowPanel(tab);
      // Gallery, mandala and my page break instead of returning, so they reach the last line,
      // which hides a no-internet panel left over from home or library.
      break;
    case Tab::mandala:
      device::Analytics().LogEvent("activity_tap");
      PlayButtonAudioSource();
      ShowPanel(tab);
      break;
    case Tab::myPage:
      PlayButtonAudioSource();
      ShowPanel(tab);
      SyncMembershipView();
      break;
  }
  if (noInternetPanel) noInternetPanel->SetActive(false);
}

void MainSceneUIManager::InitializeThePanel() {
  const MainPanelMemorizer* memory = FindPanelMemorizer();
  const activePanel remembered = memory ? memory->aPanel : activePanel::homePanel;
  // The remembered value is used directly as a Tab, so both enumerations must number their entries
  // alike: home 0, library 1, gallery 2, mandala 3, my page 4.
  ShowPanel(static_cast<Tab>(remembered));
  const std::array toggles{homeBtn, coloringBtn, galleryBtn, interactiveBtn, mypageBtn};
  // The toggle is set without notifying, so OnTab does not run and restoring a panel makes no
  // sound and logs no tap.
  if (const auto& toggle = toggles.at(static_cast<std::size_t>(remembered)))
    toggle->SetIsOnWithoutNotify(true);
  // On the first enabling the handler for galleryEnableEvent is not subscribed yet, so the gallery
  // is laid out directly.
  if (remembered == activePanel::galleryPanel) AlignGallerySubView();
  if (!tabbarMgr) return;
  switch (remembered) {
    case activePanel::homePanel:
      return tabbarMgr->ActiveHomeTabbar();
    case activePanel::libraryPanel:
      return tabbarMgr->ActiveColorTabbar();
    case activePanel::galleryPanel:
      return tabbarMgr->ActiveGalleryTabbar();
    case activePanel::activePanel:
      return tabbarMgr->ActiveInteractiveTabbar();
    case activePanel::myPagePanel:
      return tabbarMgr->ActiveMyPageTabbar();
  }
}

void MainSceneUIManager::RefreshTheLibraryPanel() {
  const MainPanelMemorizer* memory = FindPanelMemorizer();
  if (memory && !memory->categoryID.empty()) AlignCategoryContentSubView(memory->categoryID);
}

// A category chosen earlier wins over the initial content, so coming back to the library shows the
// same pages.
void MainSceneUIManager::ShowLibraryContent() {
  const MainPanelMemorizer* memory = FindPanelMemorizer();
  if (memory && !memory->categoryID.empty()) {
    AlignCategoryContentSubView(memory->categoryID);
  } else {
    InitLibraryContent();
  }
}

// A catalogue that the title could not fill, on a network or off it, is one more reason for the panel, whose
// retry fills it.
void MainSceneUIManager::CheckInternetConnection() {
  // Being connected takes both a reachable network and a filled catalogue. Without a cache system,
  // reachability alone decides.
  isNetworkConnect = Web().IsReachable() && (!pmbccSystem || pmbccSystem->HasCatalogue());
  if (isNetworkConnect) return;
  LogInfo("No Internet State");
  if (!noInternetPanel) return;
  noInternetPanel->SetActive(true);
  auto* retry = noInternetPanel->GetInParents<NoInternetManager>();
  // The flag changes just when a manager was found, so a failed lookup is tried again the next
  // time the panel is needed.
  if (retry && !std::exchange(retryWired_, true))
    retry->retryNetwork.Subscribe(*this, [this] { OnRetryNetwork(); });
}

void MainSceneUIManager::OnRetryNetwork() {
  isNetworkConnect = true;
  if (noInternetPanel) noInternetPanel->SetActive(false);
  LogInfo("Refresh");
  // With parts of the catalogue missing there is nothing to lay out yet, so RefillCatalogue
  // fetches them and does its own check and layout afterwards.
  if (pmbccSystem && !pmbccSystem->HasCatalogue()) {
    StartRoutine(RefillCatalogue());
    return;
  }
  AlignHomeSubViews();
  const MainPanelMemorizer* memory = FindPanelMemorizer();
  const std::string category = memory ? memory->categoryID : std::string();
  LogInfo("category ID: {}", category);
  if (networkMgr) {
    networkMgr->SettingInitialLibraryView(category.empty() ? std::nullopt : std::optional(category));
  }
}

// Fetches the parts that the title could not, as the title does, and lays out the screen again.
Routine MainSceneUIManager::RefillCatalogue() {
  ActivateLoadingPanel(true);
  const auto run = std::make_shared<content::PictureRun>(content::PictureRun::WithinTwoTimeOuts());
  if (networkMgr) co_await pmbccSystem->Fill(networkMgr, pmbccSystem->Missing(), run);
  // The cover comes off whether or not the fill succeeded. If parts are still missing, the check
  // that follows brings back the no-internet panel with its retry.
  ActivateLoadingPanel(false);
  CheckInternetConnection();
  if (!isNetworkConnect) co_return;
  AlignHomeSubViews();
  AlignLibraryFilterSubView();
  ShowLibraryContent();
}

void MainSceneUIManager::OnLoginedUser() {
  LogInfo("[Membership] Logined user event");
  if (mpLoginView) mpLoginView->SetActive(false);
  if (mpMembershipView) mpMembershipView->SetActive(true);
  if (mpUserAccount) mpUserAccount->text = MembershipManager::UserEmail();
  *MembershipUserData::userType = UserType::Logined;
}

void MainSceneUIManager::OnNotLoginedUser() {
  LogInfo("[Membership] Not Logined user event");
  ShowAdRoom();
  if (mpLoginView) mpLoginView->SetActive(true);
  if (mpMembershipView) mpMembershipView->SetActive(false);
  *MembershipUserData::userType = UserType::NotLogined;
}

// Sets the views from the user type that the account events stored, so opening my page needs no
// new request.
void MainSceneUIManager::SyncMembershipView() {
  const bool signedIn = *MembershipUserData::userType == UserType::Logined;
  if (mpLoginView) mpLoginView->SetActive(!signedIn);
  if (mpMembershipView) mpMembershipView->SetActive(signedIn);
  if (!signedIn) return;
  LogInfo("[Membership] Sync User Email[Logined]");
  if (mpUserAccount) mpUserAccount->text = MembershipManager::UserEmail();
}

void MainSceneUIManager::RefreshWholeScreen() {
  AlignHomeSubViews();
  if (networkMgr) networkMgr->SettingInitialLibraryView(std::nullopt);
  // Handles of destroyed buttons are dropped first, so an empty list means that no work is left
  // and the intro text can show.
  std::erase_if(galleryCancelBtnList, [](const Handle<Object>& cancel) { return !cancel; });
  if (galleryCancelBtnList.empty() && galleryIntroText) galleryIntroText->SetActive(true);
}

void MainSceneUIManager::ResetColoringGridLayout() {
  if (!coloringGridScrollContent) return;
  if (auto* view = coloringGridScrollContent->GetInParents<ScrollView>()) view->SetOffset(0);
}

void MainSceneUIManager::AlignHomeViewCallback() {
  AlignHomeSubViews();
  ActivateLoadingPanel(false);
}

void MainSceneUIManager::SetCategoryContentCallback(const std::string& /*categoryID*/) {
  ActivateLoadingPanel(false);
}

void MainSceneUIManager::CheckHashCategoryCallback(bool /*value*/, const std::optional<std::string>& /*id*/) {
}

ImageDataManager* MainSceneUIManager::Carrier() const {
  // Null when the object or its component is missing, so callers have to test the result.
  return paintingData ? paintingData->Get<ImageDataManager>() : nullptr;
}

}  // namespace screens::older
