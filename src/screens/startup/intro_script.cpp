/*
 * Plays a clip picked by orientation, then takes the consents one after another and loads the next
 * scene. Start either goes straight to that scene, when the intro is skipped or its clip does not
 * load, or runs PlayVideo, a routine that polls a condition between its steps. The popup answers
 * through a callback that clears isWaitPolicyAgree, and it stores agreeKey, which PlayVideo reads
 * first so that a later start does not ask again.
 */
#include "screens/startup/intro_script.h"

#include "engine/screen.h"
#include "engine/storage/locale.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "engine/ui/camera.h"
#include "engine/ui/text.h"
#include "framework/app/coloring_utility.h"
#include "framework/app/ob_native_manager.h"
#include "framework/app/ob_resource_loader.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/sound/util/ob_sound_manager.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "framework/ui/ob_permission_notice.h"
#include "framework/ui/push_agree_dialog.h"

namespace screens {

using namespace engine;
using framework::ObResourceLoader;

namespace {

// The framework player keeps the clip once loaded, and plays it at its own volume, not the stored one.
void PlayMover() { framework::util::ObSoundManager::Instance().PlaySound("Sound/Common/mover", 0.7f); }

Text& TextOf(const Object& object, std::string_view child) { return object.Find(child)->Require<Text>(); }

// Goes by the language, while the permission notice in PlayVideo goes by the country: a device set
// to English with country code KR gets false here and still comes to the notice.
bool IsKoreanSystem() { return Locale().languageCode == "ko"; }

}  // namespace

void PolicyPopup::Open(std::function<void(bool)> callback) {
  const auto popup = ObResourceLoader::Load<const Template>(path);
  if (!popup) return;
  auto& self = popup->Instantiate(Scenes().Current()).Require<PolicyPopup>();
  Instacne = self;
  self.SetPopup();
  self.result = std::move(callback);
}

void PolicyPopup::SetPopup() {
  rootPopup = Owner().Find("root");
  confirmButton = rootPopup->Find("ok_btn")->Require<Button>();
  // No box is ticked yet, so the button starts off; from here on OnClickCheck alone switches it.
  confirmButton->interactable = false;
  confirmButton->onClick.Subscribe(*this, &PolicyPopup::OnClickConfirm);
  SetChild();
}

void PolicyPopup::SetChild() {
  TextOf(*rootPopup, "txt_title").text = Translate("terms_and_policy");
  SetCheckList();
  TextOf(*rootPopup, "ok_btn/txt_ok").text = Translate("check");
}

void PolicyPopup::SetCheckList() {
  Object& list = *rootPopup->Find("checklist");
  TextOf(list, "privacy/message").text = Translate("agree_policy");
  TextOf(list, "terms/message").text = Translate("agree_terms");
  Text& appTerms = TextOf(list, "terms_app/message");
  appTerms.text = Translate("agree_terms_app");
  appTerms.fontSize = IsKoreanSystem() ? 50 : 46;
  BindBtnCallback(*list.Find("privacy"), framework::ObKOVWrapper::OpenPrivacyPolicy);
  BindBtnCallback(*list.Find("terms"), framework::ObKOVWrapper::OpenTerms);
  BindBtnCallback(*list.Find("terms_app"), framework::ObKOVWrapper::OpenTermsApp);
}

void PolicyPopup::BindBtnCallback(Object& row, std::function<void()> action) {
  row.Find("link_btn")->Require<Button>().onClick.Subscribe(*this, std::move(action));
  TextOf(row, "link_btn/txt").text = Translate("read_more");
  row.Find("check_btn")->Require<Toggle>().onValueChanged.Subscribe(*this, &PolicyPopup::OnClickCheck);
}

void PolicyPopup::OnClickCheck(bool isCheck) {
  PlayMover();
  // With three boxes ticked the count is 3 and the button works; unticking one gives 2 and turns
  // it off again. This holds as long as the boxes start unticked, to match a count of 0.
  nCheckCount += isCheck ? 1 : -1;
  confirmButton->interactable = nCheckCount > 2;
}

void PolicyPopup::OnClickConfirm() {
  PlayMover();
  if (result) result(true);
  Preferences().SetInt(agreeKey, 1);
  Owner().Destroy();
}

void IntroScript::Start() {
  Screen().neverSleep = true;
  framework::ColoringUtility::SetOrientation(framework::ColoringUtility::DesiredOrientation::Portrait);
  if (skipIntro) return GoNextSceneImmediately();
  introClip = ObResourceLoader::Load<VideoClip>(GetVideoPath());
  if (!introClip) return GoNextSceneImmediately();
  InitVideo();
  StartRoutine(PlayVideo());
}

std::string IntroScript::GetVideoPath() {
  isLandscape = CheckScreenOrientation();
  return isLandscape ? "Intro/Videos/Landscape/1560x720" : "Intro/Videos/Portrait/720x1560";
}

void IntroScript::InitVideo() {
  videoPlayer = Owner().Get<VideoPlayer>();
  videoPlayer->clip = introClip;
}

Routine IntroScript::PlayVideo() {
  co_await NextFrame();
  videoPlayer->Prepare();
  co_await NextFrame();
  co_await Until([this] { return videoPlayer->IsPrepared(); });
  videoPlayer->Play();
  co_await Until([this] { return !videoPlayer->IsPlaying(); });
  MainCamera().backgroundColor = Color{0.48f, 0.87f, 1, 1};
  videoPlayer->Stop();
  framework::PushAgreeDialog::ShowPushDialog();
  if (framework::ObNativeManager::GetCountryCodeFromNative() == "KR") {
    framework::ObNativePopupController::ShowPermissionNotice();
    // The key is stored, so once a notice has been confirmed on an earlier start this wait ends at
    // its first check.
    co_await Until([] { return Preferences().GetInt(framework::ObPermissionNotice::confirmedKey) != 0; });
  }
  if (Preferences().GetInt(PolicyPopup::agreeKey) == 0) {
    // The popup is a separate object, so its callback holds a handle instead of a bare this and
    // does nothing if this component is gone by then.
    PolicyPopup::Open([self = Handle<IntroScript>(this)](bool) {
      if (self) self->isWaitPolicyAgree = false;
    });
    co_await Until([this] { return !isWaitPolicyAgree; });
  }
  co_await SceneLoading();
}

bool IntroScript::CheckScreenOrientation() { return Screen().Height() < Screen().Width(); }

Routine IntroScript::SceneLoading() {
  sceneAsync = Scenes().LoadAsync(nextSceneName);
  // The local copy keeps the load alive while the routine waits, even if another call replaces
  // sceneAsync meanwhile; the lambda refers to this copy, which lives as long as the routine.
  const std::shared_ptr<SceneLoad> load = sceneAsync;
  co_await Until([&load] { return load->isDone; });
}

Routine IntroScript::GoLoadedScene() {
  // A null sceneAsync counts as not ready, so this routine can be started before the load is.
  co_await Until([this] { return sceneAsync && sceneAsync->progress >= SceneLoad::ready; });
  sceneAsync->allowActivation = true;
}

}  // namespace screens
