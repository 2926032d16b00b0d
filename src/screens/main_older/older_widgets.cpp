/*
 * Holds the small parts that surround the older main screen: effect sound, loading overlay,
 * network retry, nested scrolling, screenshot sharing, text splitting and view sizing. They work
 * mostly on their own, and several find their partners in the scene by name or tag and skip the
 * work when one is missing. The scroll view is the part with state between calls: the start of a
 * drag decides who receives the rest of it.
 */
#include "screens/main_older/older_widgets.h"

#include <algorithm>
#include <optional>

#include "coloring/check/social_info.h"
#include "device/share.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"
#include "engine/ui/canvas.h"
#include "engine/web/web.h"
#include "framework/app/coloring_utility.h"
#include "screens/main/tabbar_manager.h"
#include "screens/main_older/main_scene_ui_manager.h"
#include "screens/main_older/older_scene_names.h"

namespace screens::older {

using namespace engine;
using coloring::SocialInfo;

void PlaySoundSource(float& volume) {
  Object* holder = Scenes().Find(soundSourceName);
  auto* source = holder ? holder->Get<AudioSource>() : nullptr;
  // With no source, the caller's `volume` keeps its old value.
  if (!source) return;
  volume = Preferences().GetFloat(MainSceneUIManager::SOUNDEFFECTS_PLAYER_PREFS, 0);
  source->volume = volume;
  source->Play();
}

void LoadingPanelManager::ActiveLoadingPanel(bool isActive) {
  // Needs both objects: with one missing, the other is not switched either.
  if (!panel || !image) return;
  panel->SetActive(isActive);
  image->SetActive(isActive);
}

Routine LoadingPanelManager::DisableAutomatically() {
  for (;;) {
    // The clock runs on regardless of when the overlay appears. One raised 4 s into a round is
    // taken away after 1 s, so 5 s is the longest it stays and not a promised time.
    co_await Seconds(5);
    if ((panel && panel->IsActive()) || (image && image->IsActive())) ActiveLoadingPanel(false);
  }
}

void NoInternetManager::Start() {
  if (retryBtn) retryBtn->onClick.Subscribe(*this, &NoInternetManager::Retry);
}

void NoInternetManager::Retry() {
  // Without a network the panel stays up and no event is raised, so the user can try again.
  if (!Web().IsReachable()) return;
  // Hidden before the event, so that a listener which shows the panel again has the last word.
  Owner().SetActive(false);
  retryNetwork.Raise();
}

Routine NoInternetManager::ChangeColor() {
  co_await Seconds(0.5f);
  // Tested after the wait, because the button may have gone during the half second. The label is
  // expected as its first child.
  if (!retryBtn || retryBtn->Owner().ChildCount() == 0) co_return;
  if (auto* text = retryBtn->Owner().Child(0).Get<Text>()) text->color = colors::black;
}

void SmartScrollView::DragEventToParent(const std::function<void(DragHandler&)>& action) const {
  // Starts at the parent, so the view never passes a drag to itself and cannot loop.
  for (const Object* above = Owner().Parent(); above; above = above->Parent()) {
    for (auto* handler : above->GetAll<DragHandler>()) action(*handler);
  }
}

void SmartScrollView::OnPotentialDrag(const Touch& touch) {
  // The direction is not known yet, so both the handlers above and this view are prepared. Either
  // may get the drag that follows.
  DragEventToParent([&](DragHandler& handler) { handler.OnPotentialDrag(touch); });
  ScrollView::OnPotentialDrag(touch);
}

void SmartScrollView::OnBeginDrag(const Touch& touch) {
  const float dx = std::abs(touch.deltaPosition.x);
  const float dy = std::abs(touch.deltaPosition.y);
  const bool horizontal = axis == Axis::Horizontal;
  // On a vertical view, a first move of dx 8 and dy 3 goes to the parents, while dx 3 and dy 8
  // stays here. Equal distances stay here too, as both comparisons are strict.
  isParentDrag = (!horizontal && dx > dy) || (horizontal && dx < dy);
  if (!isParentDrag) return ScrollView::OnBeginDrag(touch);
  DragEventToParent([&](DragHandler& handler) { handler.OnBeginDrag(touch); });
}

void SmartScrollView::OnDrag(const Touch& touch) {
  // Follows the choice made at the start, even if the finger turns midway. Otherwise one receiver
  // would get a drag without its beginning and the other would miss its end.
  if (!isParentDrag) return ScrollView::OnDrag(touch);
  DragEventToParent([&](DragHandler& handler) { handler.OnDrag(touch); });
}

void SmartScrollView::OnEndDrag(const Touch& touch) {
  if (isParentDrag) {
    DragEventToParent([&](DragHandler& handler) { handler.OnEndDrag(touch); });
  } else {
    ScrollView::OnEndDrag(touch);
  }
  // Cleared only after the end has been delivered, since the branch above reads it.
  isParentDrag = false;
}

void ClickHandler::Awake() {
  SystemLanguage language{};
  mLanguageType =
      GETSystemLanguageType(language) ? SocialInfo::LANGUAGETYPE_KOREAN : SocialInfo::LANGUAGETYPE_ENGLISH;
}

bool ClickHandler::GETSystemLanguageType(SystemLanguage& lang) {
  return framework::ShareUtills::GETSystemLanguageType(lang);
}

std::string ClickHandler::MakeSampleScreenShotImage() {
  // A failure of any step that throws a standard exception, from the capture to the writing, is
  // logged and becomes an empty path, which ShareScreenshot takes as the sign to stop.
  try {
    const Texture screen = CaptureScreen();
    const auto file = Application().CacheFolder() / "shared img.png";
    std::filesystem::create_directories(file.parent_path());
    WriteFile(file, EncodePng(screen, PngChannels::Rgb));
    return file.string();
  } catch (const std::exception& error) {
    LogWarning("[ClickHandler] {}", error.what());
    return {};
  }
}

Routine ClickHandler::ShareScreenshot() {
  // Waits until the frame has been drawn, so that the capture holds a complete picture.
  co_await EndOfFrame();
  const std::string path = MakeSampleScreenShotImage();
  if (path.empty()) {
    LogInfo("There is no file");
    co_return;
  }
  // The string becomes a filesystem path here, so the attachment is passed as a file and not as
  // plain text.
  device::Share({.attachment = std::filesystem::path(path),
                 .subject = SocialInfo::SUBJECT,
                 .text = SocialInfo::TextIn(mLanguageType),
                 .link = SocialInfo::TARGETURL()},
                [](device::ShareResult result, const std::string& app) {
                  LogInfo("Share result: {}, selected app: {}",
                          result == device::ShareResult::Shared ? "Shared" : "NotShared", app);
                });
}

void ClickArea::OnPointerDown(const Touch& /*touch*/) {
  LogInfo("Touch Down the Click Area");
  Owner().SetActive(false);
}

std::string Rosetta::YesTxt() { return Translate("yes"); }
std::string Rosetta::NoTxt() { return Translate("no"); }
std::string Rosetta::DialogTitle() { return Translate("pmbc_txt_delete_noti"); }
std::string Rosetta::DialogEditIntroTxt() { return Translate("pmbc_txt_warning_delete_noti"); }

namespace {

// In UTF-8 the bytes that continue a character have the form 10xxxxxx, and any other byte starts
// one. "네" is EB 84 A4: the first byte counts, the other two do not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Where the character after the first `count` begins, or nothing when the text is shorter.
std::optional<std::size_t> AfterCharacters(std::string_view text, int count) {
  if (count < 0) return std::nullopt;
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    // Tested before each step, so a count equal to the text's length still succeeds and gives the
    // end. In "a네b" the count 2 gives byte 4, 3 gives byte 5, the end, and 4 gives nothing.
    if (at >= text.size()) return std::nullopt;
    do ++at;
    while (at < text.size() && !StartsCharacter(text[at]));
  }
  return at;
}

}  // namespace

int CharacterCount(std::string_view text) {
  // Counts code points, so a letter followed by a separate combining mark counts as two.
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// By characters, not bytes, so that a Korean text is never cut inside a letter.
void ModifiyText::Start() {
  if (!myPageIntroTxt) return;
  const std::string whole = myPageIntroTxt->text;
  // An index of 0 puts the break before the text, and one equal to the length puts it at the end.
  // A negative or larger index leaves the text unchanged.
  const auto cut = AfterCharacters(whole, index);
  if (!cut) {
    LogWarning("[MyPage] Intro text is shorter than {}", index);
    return;
  }
  const std::string first = whole.substr(0, *cut);
  const std::string rest = whole.substr(*cut);
  LogInfo("[MyPage] Intro text: {}", whole);
  LogInfo("[MyPage] Intro sub text: {}", first);
  LogInfo("[MyPage] Intro sub text: {}", rest);
  myPageIntroTxt->text = first + "\n" + rest;
}

void ActiveTogether::ShowGuide(bool isShown) {
  Object* bar = Scenes().FindWithTag(TabbarManager::tag);
  auto* manager = bar ? bar->Get<TabbarManager>() : nullptr;
  // The guide belongs to the tab bar, which is looked up at each change and may be missing.
  if (manager && manager->guideObject) manager->guideObject->SetActive(isShown);
}

// The screen's width is in pixels and the views' in canvas units, which differ on most screens.
void MyPageUIManagerScript::Awake() {
  const auto* canvas = Owner().GetInParents<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // A screen 1080 pixels wide at a scale of 2 gives 540 units, less 60, so 480. Without a canvas
  // the scale is 1 and pixels are taken as units. The views keep their heights.
  const float width = static_cast<float>(Screen().Width()) / scale - 60;
  for (const auto& view : {loginView, settingSoundView}) {
    if (view) view->SetSize({width, view->Size().y});
  }
}

}  // namespace screens::older
