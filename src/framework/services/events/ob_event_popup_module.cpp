#include "framework/services/events/ob_event_popup_module.h"

#include "device/links.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/web/web.h"
#include "framework/app/app_settings.h"
#include "framework/app/ob_deep_link_parser.h"
#include "framework/app/ob_native_manager.h"
#include "framework/app/static_routine.h"
#include "framework/services/events/ob_event_popup_action.h"
#include "framework/services/patch/ob_patch_data_container.h"
#include "framework/services/patch/patch_events.h"
#include "framework/ui/ob_native_popup_controller.h"

namespace framework {

using namespace engine;

namespace {

constexpr Color fadeColor{0, 0, 0, 0.4f};

// A rectangle of the picture, [x, y, w, h] from its top left corner, y downwards, as the dialog gives it.
struct Area {
  Vec2 corner;
  Vec2 size;
};

Area AreaOf(const Json* rect, std::string_view key) {
  const auto refuse = [&key] {
    return std::invalid_argument(fmt::format(R"("{}" is not [x, y, w, h])", key));
  };
  if (!rect || !rect->is_array() || rect->size() != 4) throw refuse();
  std::array<float, 4> numbers{};
  try {
    for (std::size_t index = 0; index < numbers.size(); ++index)
      numbers[index] = static_cast<float>(AsInteger<int>(rect->at(index)));
  } catch (const std::exception&) {
    throw refuse();
  }
  const auto [x, y, w, h] = numbers;
  if (w <= 0 || h <= 0) throw std::invalid_argument(fmt::format(R"("{}" has no size)", key));
  return {{x, y}, {w, h}};
}

// The part of an area that lies on a picture of this size, where a finger can reach it. An area wholly
// outside the picture is refused, since the picture would then cover the screen for good.
RectTransform AreaOn(Vec2 picture, const Area& area, std::string_view key) {
  const Vec2 from = glm::max(area.corner, Vec2(0));
  const Vec2 to = glm::min(area.corner + area.size, picture);
  if (to.x <= from.x || to.y <= from.y)
    throw std::invalid_argument(fmt::format(R"("{}" lies outside the picture)", key));
  return {.anchorMin = {0, 1},
          .anchorMax = {0, 1},
          .pivot = {0, 1},
          .position = {from.x, -from.y},
          .sizeDelta = to - from};
}

// How much a picture must shrink to lie whole on the canvas, and so on the screen with both its areas.
float FitOnCanvas(Vec2 picture, const Canvas& canvas) {
  const Vec2 room = Vec2(Screen().safeArea.Size()) / canvas.ScaleFactor();
  return std::min({1.0f, room.x / picture.x, room.y / picture.y});
}

const Json& RequiredPart(const Json& object, const std::string& key) {
  const Json* value = FindMember(object, key);
  if (!value) throw std::invalid_argument(fmt::format(R"(It has no "{}")", key));
  return *value;
}

std::string RequiredText(const Json& object, const std::string& key) {
  return AsText(RequiredPart(object, key));
}

// A showing that could not be recorded would come back at every launch, and its press would fail, so the
// record is made once before the event may show.
void CheckRecordable(const ObEventPopupInfo& event, LocalTime now) try {
  static_cast<void>(NextHistory(event, /*isOK=*/true, now));
} catch (const std::exception& error) {
  throw std::invalid_argument(fmt::format("Its showing cannot be recorded: {}", error.what()));
}

Button& TransparentButton(Object& parent, std::string name, RectTransform rect) {
  Object& area = parent.AddChild(std::move(name), rect);
  auto& face = area.Add<Shape>();
  face.color = colors::clear;
  face.raycastTarget = true;
  return area.Add<Button>();
}

}  // namespace

void ObEventPopupDraw::DrawPopup() {
  const std::string type = OptionalText(joEventPopupDialogType, "type");
  // Every part is read before anything shows, so that a dialog missing one shows nothing rather than half.
  try {
    if (type == "alert") CreateAlertEventPopup();
    if (type == "image") CreateImageEventPopup();
  } catch (const std::exception& error) {
    LogWarning("The event's {} cannot be drawn, so nothing shows: {}", type, error.what());
  }
}

void ObEventPopupDraw::CreateAlertEventPopup() {
  const Json& dialog = joEventPopupDialogType;
  const std::string close = OptionalText(dialog, "close_btn");
  ObNativePopupController::Action onClose;
  if (!close.empty()) onClose = [self = shared_from_this()] { self->OnCloseBtn(); };
  ObNativePopupController::ShowPopup(
      OptionalText(dialog, "title"), RequiredText(dialog, "message"), OptionalText(dialog, "ok_btn"), close,
      [self = shared_from_this()] { self->OnOKBtn(); }, std::move(onClose));
}

void ObEventPopupDraw::CreateImageEventPopup() {
  std::string url = RequiredText(RequiredPart(joEventPopupDialogType, "image"), "url");
  // Faulty areas are refused before the picture is fetched, and again before it is built.
  AreaOf(FindMember(joEventPopupDialogType, "ok_rect"), "ok_rect");
  AreaOf(FindMember(joEventPopupDialogType, "close_rect"), "close_rect");
  StaticRoutine::DoRoutine(ShowPicture(shared_from_this(), std::move(url)));
}

Routine ObEventPopupDraw::ShowPicture(std::shared_ptr<ObEventPopupDraw> self, std::string url) {
  TexturePtr picture = co_await Web().GetPicture(url);
  if (!picture) co_return;
  try {
    self->CreateImage(std::move(picture), self->joEventPopupDialogType.at("ok_rect"),
                      self->joEventPopupDialogType.at("close_rect"));
  } catch (const std::exception& error) {
    LogWarning("The event's image cannot be drawn, so nothing shows: {}", error.what());
  }
}

void ObEventPopupDraw::CreateImage(TexturePtr texture, const Json& jtOKRect, const Json& jtCloseRect) {
  const Vec2 size = texture->Size();
  const RectTransform okArea = AreaOn(size, AreaOf(&jtOKRect, "ok_rect"), "ok_rect");
  const RectTransform closeArea = AreaOn(size, AreaOf(&jtCloseRect, "close_rect"), "close_rect");
  Object& root = Scenes().Current().AddChild("PopupCanvas");
  auto& canvas = root.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.renderMode = RenderMode::Overlay;
  canvas.SetReferenceResolution(referenceResolution);
  const Vec2 screen = Screen().Size();
  canvas.SetMatchWidthOrHeight(screen.x > screen.y ? 1 : 0);

  Object& fade = root.AddChild("fade", {.anchorMin = {0, 0}, .anchorMax = {1, 1}});
  auto& dim = fade.Add<Shape>();
  dim.color = fadeColor;
  dim.raycastTarget = true;

  // Its areas are in the picture's own units, so they shrink with it.
  Object& popup = root.AddChild("popup", {.sizeDelta = size, .scale = Vec2(FitOnCanvas(size, canvas))});
  auto& image = popup.Add<Image>();
  image.sprite = MakeSprite(std::move(texture));
  image.fit = Fit::Stretch;
  image.raycastTarget = true;

  TransparentButton(popup, "ok", okArea).onClick.Subscribe(popup, [self = shared_from_this()] {
    self->OnOKBtn();
  });
  TransparentButton(popup, "close", closeArea).onClick.Subscribe(popup, [self = shared_from_this()] {
    self->OnCloseBtn();
  });
  eventPopupObj = root;
}

void ObEventPopupDraw::Close(bool isOK) {
  if (eventPopupObj) {
    eventPopupObj->SetActive(false);
    eventPopupObj->Destroy();
  }
  // The handlers may hold this popup's module, which holds nothing of the popup.
  for (const auto& handler : std::exchange(onClickPopup, {})) Guarded([&] { handler(isOK); });
}

ObEventPopupModule::ObEventPopupModule() : selfURLScheme(ObSettingAppInfomation::Instance().AppURLScheme) {}

void ObEventPopupModule::ShowPopup() {
  eventPopupUserData = ObEventPopupUserData();
  joOrignEventList = *ObPatchDataContainer::joEventListData;
  if (!joOrignEventList) return;
  // Once for the whole scan: a server's file may hold a great many events, and the history does not change
  // while they are checked.
  try {
    ObEventPopupHistoryFileManager::ReadEventHistoryFile();
  } catch (const std::exception& error) {
    LogWarning("Parsing json error : {}", error.what());
    return;
  }
  for (const Json& object : *joOrignEventList) {
    try {
      const ObEventPopupInfo event(&object);
      if (!ObEventPopupConditionChecker(event, eventPopupUserData,
                                        ObEventPopupConditionChecker::HistoryRead())
               .IsValidShow())
        continue;
      CheckRecordable(event, eventPopupUserData.presentDateTime);
      lstEventPopup.push_back(event);
    } catch (const std::exception& error) {
      LogWarning("Parsing json error : {}", error.what());
      break;
    }
  }
  DrawPopup();
}

void ObEventPopupModule::DrawPopup() {
  if (lstEventPopup.empty()) return;
  nShowIndex = 0;
  const Json* dialog = lstEventPopup.front().jtEventPopupDialog;
  if (!dialog || !dialog->is_object() || !dialog->contains("type")) return;
  const auto draw = std::make_shared<ObEventPopupDraw>(*dialog);
  const auto self = shared_from_this();
  draw->onClickPopup = {[self](bool isOK) { self->OnClickPopupBtnDefault(isOK); },
                        [self](bool isOK) { self->SaveHistory(isOK); },
                        [self](bool isOK) { self->OnClickPopupBtnCustom(isOK); }};
  draw->DrawPopup();
}

void ObEventPopupModule::OnClickPopupBtnDefault(bool isOK) {
  const ObEventPopupInfo& event = lstEventPopup.at(nShowIndex);
  SendPatcherEvent("patcher_event", {{"event_id", event.EventId()}, {"button", isOK ? "ok" : "close"}});
  const std::string url = event.RequiredText("url");
  if (!isOK || url.empty()) return;
  if (HasOwnScheme(url, selfURLScheme)) {
    try {
      const ObDeepLinkParser link(url);
    } catch (const std::invalid_argument& error) {
      LogWarning("The event's link cannot be read: {}", error.what());
      return;
    }
    if (const auto& action = *ObEventPopupAction::selfURLSchemeAction) action(url);
    return;
  }
  OpenURL(event);
}

void ObEventPopupModule::OpenURL(const ObEventPopupInfo& event) {
  std::string address = event.RequiredText("url");
  std::string type = "url";
  const Json* condition = event.jtEventPopupCondition;
  if (condition && FindMember(*condition, "run_installed_app")) {
    if (const Json* scheme = FindMember(*condition, "check_scheme");
        scheme && ObNativeManager::DetectAppInstalled(AsText(*scheme))) {
      address = AsText(*scheme);
      type = "scheme";
    }
  }
  device::OpenLink(address);
  SendPatcherEvent("patcher_event_ok", {{"event_id", event.EventId()}, {"type", type}});
}

void ObEventPopupModule::SaveHistory(bool isOK) {
  const ObEventPopupInfo shown = lstEventPopup.at(nShowIndex);
  lstEventPopup.erase(lstEventPopup.begin() + nShowIndex);
  const std::string shownId = shown.EventId();
  std::vector<ObEventPopupHistory> entries{NextHistory(shown, isOK, Time().LocalNow())};
  const auto& read = ObEventPopupHistoryFileManager::diReadHistory();
  for (const Json& event : *joOrignEventList) {
    const std::string id = OptionalText(event, "event_id");
    const auto kept = read.find(id);
    if (id != shownId && kept != read.end() && kept->second) entries.push_back(*kept->second);
  }
  ObEventPopupHistoryFileManager::CreateSaveHistoryList(entries);
  ObEventPopupHistoryFileManager::SaveEventHistoryFile();
}

}  // namespace framework
