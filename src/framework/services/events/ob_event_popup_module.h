#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/services/events/ob_event_popup_info.h"
#include "framework/services/patch/ob_patch_data_container.h"

namespace framework {

// Draws one event's "dialog": a device alert, or a downloaded picture with OK and close areas.
class ObEventPopupDraw : public std::enable_shared_from_this<ObEventPopupDraw> {
 public:
  // True for OK, false for close.
  using OnClickEventPopup = std::function<void(bool isOK)>;

  static constexpr engine::Vec2 referenceResolution{1663, 768};
  static constexpr int sortOrder = 999;

  explicit ObEventPopupDraw(Json dialog) : joEventPopupDialogType(std::move(dialog)) {}

  // A dialog of another "type" draws nothing, and so does one that lacks a part or has one that cannot be
  // read, with a log line that says which.
  void DrawPopup();
  void CreateAlertEventPopup();
  void CreateImageEventPopup();
  // Rectangles are [x, y, w, h] in canvas units from the picture's top left corner, y downwards. A picture
  // larger than the screen shrinks to fit it, its areas with it, and an area is cut to the picture. Throws
  // for one that is not a rectangle, has no size or lies outside the picture, before it builds anything.
  void CreateImage(engine::TexturePtr texture, const Json& jtOKRect, const Json& jtCloseRect);
  void OnOKBtn() { Close(true); }
  void OnCloseBtn() { Close(false); }

  Json joEventPopupDialogType;
  engine::Handle<engine::Object> eventPopupObj;
  // Run in order when a button is pressed.
  std::vector<OnClickEventPopup> onClickPopup;

 private:
  static engine::Routine ShowPicture(std::shared_ptr<ObEventPopupDraw> self, std::string url);
  void Close(bool isOK);
};

// Shows the first server event that may be shown now, and records the showing when a button is pressed. Made
// with std::make_shared, since its popup calls back after ShowPopup has returned.
class ObEventPopupModule : public std::enable_shared_from_this<ObEventPopupModule> {
 public:
  ObEventPopupModule();

  void ShowPopup();
  void DrawPopup();
  // Logs the press and follows the event's link on OK.
  void OnClickPopupBtnDefault(bool isOK);
  void OpenURL(const ObEventPopupInfo& event);
  // Keeps, beside the shown event's new entry, the entries of every event that is still in the version file.
  void SaveHistory(bool isOK);
  void OnClickPopupBtnCustom(bool /*isOK*/) {}

  std::string selfURLScheme;
  ObEventPopupUserData eventPopupUserData;
  // Shared with ObPatchDataContainer, and kept for the popup, whose events refer to it.
  ObPatchDataContainer::EventList joOrignEventList;
  // The showable events, in file order. Nothing keeps the others, which are only checked.
  std::vector<ObEventPopupInfo> lstEventPopup;
  int nShowIndex = 0;
};

}  // namespace framework
