/*
 * Builds the alert, the toast and the document page that the device layer shows over the app. Each
 * builder adds a view component to the object, lays out the parts and hands them to the view. The
 * texts start empty, because the wording belongs to whoever shows the view. RegisterMessages ties
 * the builders to the paths of their views.
 */
#include "device/alerts.h"
#include "device/document.h"
#include "device/toasts.h"
#include "engine/ui/motion.h"
#include "framework/services/events/ob_event_popup_module.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"

namespace scenes {

using namespace engine;

namespace {

// A column of text that scrolls once it is taller than this.
ScrollView& BoundedText(Object& dialog, std::string name, float maxHeight) {
  ScrollView& text = Scroller(dialog, std::move(name), {}, Axis::Vertical);
  text.Owner().Add<ContentHeightFitter>().maxHeight = maxHeight;
  // The content must grow with its text, as the fitter above needs a real height to hold against
  // its maximum.
  MakeColumn(*text.content, 0, {.top = 4, .bottom = 8}).fitsContent = true;
  return text;
}

// The build stops if the event popup's order reaches this layer; an equal value fails too.
static_assert(theme::layer::fullScreenAd > framework::ObEventPopupDraw::sortOrder,
              "the device's screens lie over an event's picture");

void BuildAlert(Object& object) {
  auto& view = object.Add<device::AlertView>();
  MakeCanvas(object, theme::layer::alert);
  view.backdrop = MakeBackdrop(object);
  Object& dialog = Dialog(object, "dialog", 620);
  // A server's title and notice may be of any length, and must not push the buttons off the screen: with
  // the buttons and margins they stay below the 1280 units that every canvas is high.
  ScrollView& heading = BoundedText(dialog, "heading", 216);
  view.heading = heading.Owner();
  view.title = Prose(*heading.content, "alert-title", "", {.size = 36});
  // The two caps take at most 216 + 720 = 936 of the 1280 units, which leaves 344 for the buttons
  // and margins.
  view.message = Prose(*BoundedText(dialog, "text", 720).content, "alert-message", "");

  // Two buttons of 260 with a gap of 20 come to 540, within the dialog's width of 620.
  Object& buttons = Row(dialog, "buttons", Sized(0, theme::target), 20);
  view.cancelButton =
      Clicking(PillButton(buttons, "alert-cancel", Sized(260, theme::target), "", theme::white));
  view.okButton = Clicking(PillButton(buttons, "alert-ok", Sized(260, theme::target), ""));
}

void BuildToast(Object& object) {
  auto& view = object.Add<device::ToastView>();
  MakeCanvas(object, theme::layer::toast);
  // At the top, where it hides neither the tools nor the buttons that it answers.
  Object& bubble = object.AddChild("toast", Top(130, {620, 0}));
  view.bubble = bubble.Add<CanvasGroup>();
  bubble.Add<PopIn>();
  MakeRaised(bubble, theme::ink.WithAlpha(0.94f), 36);
  // The bubble is placed with a height of 0 and takes its real one from this column, so a longer
  // message makes a taller bubble.
  MakeColumn(bubble, 0, {28, 28, 22, 22}).fitsContent = true;
  view.message = Prose(bubble, "toast-text", "", {.size = 26, .color = theme::white});
}

Builder TextBlock(float size, Color color) {
  // Size and colour are captured by value, since the builder is kept in the view and runs after
  // this call has returned.
  return [=](Object& block) {
    auto& text = block.Add<Text>();
    text.fontSize = size;
    text.color = color;
    text.align = TextAlign::Left;
    block.Add<TextHeightFitter>();
  };
}

void BuildDocument(Object& object) {
  constexpr float headerHeight = 128;
  auto& view = object.Add<device::DocumentView>();
  MakeCanvas(object, theme::layer::document);
  object.Add<Shape>().color = theme::cream;
  view.backdrop = object.Add<Modal>();

  view.column = Scroller(object, "page", Inset({.top = headerHeight}), Axis::Vertical).content;
  MakeColumn(*view.column, 20, {48, 48, 36, 64}).fitsContent = true;
  view.headingTemplate = TextBlock(32, theme::deepBerry);
  view.paragraphTemplate = TextBlock(26, theme::ink);

  Object& header = Box(object, "header", TopStrip(headerHeight), theme::blush).Owner();
  // The left inset of 48 equals the page column's padding, so the title lines up with the text
  // below it; the 130 on the right keeps it off the close button.
  view.title = Label(header, "title", Inset({48, 130}), "", {theme::titleSize, theme::ink, TextAlign::Left});
  view.closeButton = Clicking(RoundButton(header, "document-close", "close", Right(24)));
}

}  // namespace

void RegisterMessages() {
  ProvideTemplate(device::AlertView::path, "alert", BuildAlert);
  ProvideTemplate(device::ToastView::path, "ToastCanvas", BuildToast);
  ProvideTemplate(device::DocumentView::path, "document", BuildDocument);
}

}  // namespace scenes
