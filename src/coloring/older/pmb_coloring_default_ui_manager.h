#pragma once

#include <vector>

#include "coloring/panel/ui_manager_script.h"
#include "framework/services/ad_manager.h"

namespace coloring::older {

// The palette panel of the older mandala screen. Unlike the page screen's it finds its parts by tag: the tool
// buttons, which it gives their handles, and the six palettes. It keeps room for the banner only when the
// ads have been set up, and hides the banner when it ends.
class PMBColoringDefaultUIManager : public UIManagerScript {
 public:
  std::vector<engine::Handle<engine::Object>> colorSelectBtns;
  std::vector<engine::Handle<engine::Object>> brushToolBtns;
  engine::Handle<framework::AdManager> adMgr;

  void Awake() override;
  void Start() override;
  void OnDisable() override {}
  void OnDestroy() override;
};

// Added by the panel to each tool and palette button.
class PMBColoringDefaultButtonEventHandle : public ButtonEventHandle {};

}  // namespace coloring::older
