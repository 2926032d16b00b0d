#pragma once

namespace scenes {

// The two templates of SimplePopupManager.
void RegisterSimplePopup();

}  // namespace scenes
