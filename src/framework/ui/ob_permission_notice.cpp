/*
 * Shows the app's required and optional permissions once and halts time until the user confirms.
 * Awake turns the settings into two bit masks and either presents the notice or, if it was
 * confirmed before or there is nothing to list, hides and confirms it at once. Present changes the
 * global time scale and drag threshold, which OnDestroy puts back.
 */
#include "framework/ui/ob_permission_notice.h"

#include <cmath>

#include "engine/scene/clock.h"
#include "engine/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "framework/app/app_settings.h"
#include "framework/app/ob_resource_loader.h"

namespace framework {

using namespace engine;

namespace {

// Flag 0 becomes the lowest bit: flags 0 and 2 set give 1 + 4 = 5.
int MaskOf(const ObProjectAppSettings::PermissionFlags& flags) {
  int mask = 0;
  for (std::size_t bit = 0; bit < flags.size(); ++bit) mask |= flags[bit] << bit;
  return mask;
}

}  // namespace

void ObPermissionNotice::SettingPermission(Object& root, int mask) {
  nPermissionCount = 0;
  // A bit's position picks its picture, so the order of lstPermissionImage must match that of the
  // flags. Bits beyond the list are ignored.
  for (std::size_t bit = 0; bit < lstPermissionImage.size(); ++bit) {
    if ((mask >> bit & 1) == 0) continue;
    const std::string name = lstPermissionImage[bit];
    auto& row = root.AddChild(name).Add<Image>();
    row.sprite = ObResourceLoader::Load<Sprite>("PermissionNotice\\Images\\" + name);
    row.SetNativeSize();
    ++nPermissionCount;
  }
  // Two rows give 30 + 221 * 2 = 472; an empty mask still gives 30. The contents grow by the same
  // height, once for each list.
  const float height = 30 + rowHeight * static_cast<float>(nPermissionCount);
  root.transform.sizeDelta.y = height;
  contents->transform.sizeDelta.y += height;
}

void ObPermissionNotice::OnClickConfirm() {
  Time().timeScale = 1;
  Owner().Destroy();  // First, so that a full disk cannot keep the notice up.
  Preferences().SetInt(confirmedKey, 1);
  Preferences().Save();
}

void ObPermissionNotice::Awake() {
  nRequire = MaskOf(ObSettingAppInfomation::Instance().RequiredPermissions());
  nOptional = MaskOf(ObSettingAppInfomation::Instance().OptionalPermissions());
  if (Preferences().GetInt(confirmedKey) != 1 && (nRequire | nOptional) != 0) return Present();
  Owner().Require<Canvas>().SetEnabled(false);
  OnClickConfirm();
}

void ObPermissionNotice::OnDestroy() {
  // Empty unless Present ran, so a notice that was never shown leaves the threshold and the time
  // scale alone here.
  if (!usualDragThreshold_) return;
  Pointers().dragThreshold = *usualDragThreshold_;
  Time().timeScale = 1;
}

void ObPermissionNotice::Present() {
  Owner().Require<Canvas>().SetMatchWidthOrHeight(Screen().Width() > Screen().Height() ? 1 : 0.38f);
  button->onClick.Subscribe(*this, &ObPermissionNotice::OnClickConfirm);
  for (const char* name : {"Optional_title", "Optional_desc", "Optional_offset"}) {
    if (Object* part = contents->Find(name)) part->SetActive(nOptional != 0);
  }

  Time().timeScale = 0;
  SettingPermission(*requiredList, nRequire);
  SettingPermission(*optionalList, nOptional);
  noticeImage->SetActive(true);
  noticeText->Owner().SetActive(false);

  constexpr float halfCentimetreInInches = 0.5f / 2.54f;
  // Half a centimetre in whole pixels: 62 at 320 dpi. Keeping the old value also tells OnDestroy
  // that there is something to restore.
  usualDragThreshold_ =
      std::exchange(Pointers().dragThreshold, std::trunc(Screen().Dpi() * halfCentimetreInInches));
}

}  // namespace framework
