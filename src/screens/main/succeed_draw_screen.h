#pragma once

#include <functional>
#include <future>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/main/finished_work.h"

namespace screens {

// The panel of a work that is already saved: its picture with a watermark, continue, start again, save to the
// album, share and cancel.
class SuccedDrawPanelManager : public engine::Component {
 public:
  engine::Handle<engine::RawImage> thumbnailView;
  engine::Handle<engine::Button> cancelBtn;
  engine::Handle<engine::Button> succeedBtn;
  engine::Handle<engine::Button> resetBtn;
  engine::Handle<engine::Button> saveBtn;
  engine::Handle<engine::Button> shareBtn;
  engine::TexturePtr waterMarkKO;
  engine::TexturePtr waterMarkEN;

  std::string id;
  std::string fileName;
  bool isMandala = false;
  engine::TexturePtr thumbailTextureWithWaterMark;

  // Continue, and also start again with what it forgets once the page opens.
  engine::Event<const BeforeOpening&> succeedDrawEvent;

  void Start() override;

  void SetSucceedPaintThumbnail(const engine::TexturePtr& thumbnail, std::string contentID,
                                std::string contentFileName, bool isContentMandala);
  void SucceedAction();
  // Has the saved work forgotten as the page opens, so that it opens blank, and keeps its files but the
  // mandala's paint.
  void ResetAction();
  void SaveAction();
  void ShareAction();
  void CancelAction();

 private:
  engine::Routine ReportAlbumSave(std::future<bool> saved);
};

// Opens and closes the panel for the tab that asks.
class SucceedDrawScreenManager : public engine::Component {
 public:
  engine::Handle<engine::Object> panel;
  engine::Handle<SuccedDrawPanelManager> succeedDrawPanelManager;

  [[nodiscard]] static engine::Handle<SucceedDrawScreenManager> Instance() { return instance; }

  void Awake() override;

  // Only the handler of the latest caller runs.
  void RegisterEvent(std::function<void(const BeforeOpening&)> handler);
  void ShowSucceedDrawPanel(const engine::TexturePtr& thumbnail, std::string contentID,
                            std::string contentFileName, bool isContentMandala);
  void HideSucceedDrawPanel();

 private:
  static inline engine::Handle<SucceedDrawScreenManager> instance;

  engine::Subscription succeedDrawEvent;
};

}  // namespace screens
