#pragma once

#include <string>
#include <string_view>

#include "device/sheet.h"

// The looks of the device's own screens.
namespace scenes {

// Each provides its templates by their paths.
void RegisterMessages();
void RegisterHouseAds();
void RegisterAccountScreens();
void RegisterAccountPopup();
void RegisterPermissionNotice();
// The scene "DeviceDialogs", which opens each of them.
void RegisterDialogTour();

void ProvideTemplate(std::string_view path, std::string name, engine::Builder build);

// Makes the sheet's object a dimmed canvas, and returns the column of a dialog on it that begins with a title
// and a close button.
engine::Object& SheetDialog(device::Sheet& sheet, int sortOrder, std::string title, std::string closeName);

}  // namespace scenes
