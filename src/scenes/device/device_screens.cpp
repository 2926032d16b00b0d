/*
 * Stores builders as templates under resource paths, and makes the frame that sheet dialogs share:
 * canvas, backdrop and a column headed by a title and a close button. The sheet receives its
 * backdrop and close button here, and callers append their content to the returned column.
 */
#include "scenes/device/device_screens.h"

#include "engine/storage/resources.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"

namespace scenes {

using namespace engine;

void ProvideTemplate(std::string_view path, std::string name, Builder build) {
  Resources().Provide<Template>(path, Template{std::move(name), std::move(build)});
}

Object& SheetDialog(device::Sheet& sheet, int sortOrder, std::string title, std::string closeName) {
  MakeCanvas(sheet.Owner(), sortOrder);
  sheet.backdrop = MakeBackdrop(sheet.Owner());
  Object& dialog = Dialog(sheet.Owner(), "dialog", 620);
  Object& header = dialog.AddChild("header", Sized(0, 72));
  // The right inset of 88 keeps a long title clear of the close button.
  Label(header, "title", Inset({0, 88}), std::move(title), {theme::titleSize, theme::ink, TextAlign::Left});
  sheet.closeButton = Clicking(RoundButton(header, std::move(closeName), "close", Right(-8)));
  return dialog;
}

}  // namespace scenes
