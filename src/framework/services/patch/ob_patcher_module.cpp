#include "framework/services/patch/ob_patcher_module.h"

#include "engine/storage/settings.h"
#include "engine/web/web.h"

namespace framework {

using namespace engine;

Task<bool> ObPatcherModule::GetNetworkState() { return Web().LookUp(Settings().Text("networkCheckHost")); }

bool ObPatcherModule::IsEnableInternet() { return Web().Resolves(Settings().Text("networkCheckHost")); }

}  // namespace framework
