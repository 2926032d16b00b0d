#pragma once

#include "engine/ui/canvas.h"
#include "framework/app/fixed_constant_data.h"

namespace framework {

// The overlay that covers a scene while it waits. Each scene has its own.
class LoadingScreenManager : public engine::Component {
 public:
  engine::Handle<engine::Canvas> mainCanvasScaler;
  engine::Handle<engine::Object> overlay;

  // Empty in a scene without an overlay.
  [[nodiscard]] static engine::Handle<LoadingScreenManager> Instance() { return instance; }

  void ShowLoading() { overlay->SetActive(true); }
  void HideLoading() { overlay->SetActive(false); }

  void Awake() override {
    if (!instance) instance = this;
    HideLoading();
    if (IsTablet()) mainCanvasScaler->SetReferenceResolution(tabletReferenceSize);
  }

 private:
  static inline engine::Handle<LoadingScreenManager> instance;
};

}  // namespace framework
