/*
 * Awaits the patch step to its end, and only then creates a popup module and has it show.
 */
#include "screens/main/tdd.h"

#include "framework/services/events/ob_event_popup_module.h"
#include "framework/services/patch/ob_patcher_module.h"

namespace screens {

using namespace engine;

Routine TDD::CorPatch() {
  co_await framework::ObPatcherModule::ObPatchInit();
  std::make_shared<framework::ObEventPopupModule>()->ShowPopup();
}

}  // namespace screens
