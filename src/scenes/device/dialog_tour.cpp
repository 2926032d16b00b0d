/*
 * Builds a scene with a scrolling list of buttons, one for each row of a constant table, and each
 * button calls the function in its row. The calls go to the account, permission, push, link and ad
 * code directly, so the scene holds no state or dialogs of its own. Adding a row to the table is
 * enough to add a button.
 */
#include "device/links.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/resources.h"
#include "framework/app/ob_application.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_info_popup.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/ad_manager.h"
#include "framework/services/app_open_ad_manager.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "framework/ui/push_agree_dialog.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "screens/framework/framework_samples.h"

namespace scenes {

using namespace engine;
using namespace framework;

namespace {

// The action is a plain function pointer, which keeps the table constexpr. A lambda used here must
// capture nothing, so entries that need an instance fetch it when they are clicked. The views
// point to string literals, which live as long as the program.
struct Entry {
  std::string_view name;
  std::string_view caption;
  void (*open)();
};

// Each opens the device's screen as the app does, so that its looks can be seen in any language and size.
constexpr std::array entries{
    Entry{"open-account-popup", "Settings and account", screens::OpenAccountPopup},
    Entry{"open-sign-in", "Sign in", ObKOVWrapper::OnLoginPage},
    Entry{"open-sign-up", "Create an account", ObKOVWrapper::OnSignupPage},
    Entry{"open-profile", "Profile", ObKOVWrapper::OnShowProfilePage},
    Entry{"open-sign-out", "Sign out", ObKOVWrapper::OnLogout},
    Entry{"open-gate", "Privacy policy behind the gate", ObKOVWrapper::OpenPrivacyPolicy},
    Entry{"open-privacy", "Privacy policy", [] { device::OpenLink(ObKOVWrapper::privacyLink()); }},
    Entry{"open-terms", "Terms of service", [] { device::OpenLink(ObKOVWrapper::termsLink()); }},
    Entry{"open-app-terms", "Terms of this app", [] { device::OpenLink(ObKOVWrapper::appTermsLink()); }},
    Entry{"open-licenses", "Open-source licences", [] { device::OpenLink(ObKOVWrapper::olsLinkAOS()); }},
    Entry{"open-more-apps", "More apps", MembershipManager::MoveMoreApps},
    Entry{"ask-camera", "Camera permission",
          [] { ObApplication::Instance().application->PermissionCheck(ObPermissionDefine::Camera, {}); }},
    Entry{"ask-push", "Push consent (Korea)", PushAgreeDialog::ShowPushAgreeDialog},
    Entry{"show-notice", "Permission notice (Korea)", ObNativePopupController::ShowPermissionNotice},
    Entry{"show-toast", "A link that cannot open", [] { device::OpenLink("file:///etc/hostname"); }},
    Entry{"show-banner", "Banner", [] { AdManager::Instance().ShowBannerAds(); }},
    Entry{"show-interstitial", "Interstitial", [] { AdManager::Instance().ShowInterstitialAds(); }},
    Entry{"show-app-open", "App-open ad", [] { AppOpenAdManager::Instance().LoadAd(); }},
};

// The list is taller than many screens, so it lies in a scroller and its column grows with its
// content.
void BuildDialogTour(Object& scene) {
  Object& page = Page(scene, theme::cream);
  Object& list = *Scroller(page, "dialogs", Inset({.top = 40, .bottom = 40}), Axis::Vertical).content;
  MakeColumn(list, 16, {80, 80, 20, 20}).fitsContent = true;
  // The bindings refer to the constant table, so no entry is copied. The two views are turned into
  // strings because the button takes its name and caption as such.
  for (const auto& [name, caption, open] : entries) {
    PillButton(list, std::string(name), Sized(0, theme::target), std::string(caption), theme::white)
        .onClick.Subscribe(page, open);
  }
  // Runs each time the scene is built, so the ads are initialized before a click on the banner,
  // interstitial or app-open button can ask for one.
  AdManager::Instance().InitializeAds();
}

}  // namespace

void RegisterDialogTour() { Scenes().Register("DeviceDialogs", BuildDialogTour); }

}  // namespace scenes
