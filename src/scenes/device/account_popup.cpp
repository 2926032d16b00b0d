/*
 * Builds the settings and account popup as a template for ObKOVInfoPopup. The objects' names are
 * the link between the two: the captions are left empty here and are found by name, so renaming an
 * object breaks that link. The signed-in and signed-out groups are both built, one over the other,
 * followed by the web links and the language choice.
 */
#include "engine/ui/dropdown.h"
#include "framework/app/dropdown_contents_language.h"
#include "framework/services/account/ob_kov_info_popup.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float side = 40;
constexpr float gap = 16;
const TextStyle heading{theme::smallSize, theme::softInk, TextAlign::Left};

// The popup finds each caption by the name of its own.
Button& LinkButton(Object& parent, std::string name, std::string captionName, const Place& place,
                   Color face = theme::white) {
  // The pill's own label is renamed to captionName, so afterwards it can no longer be found as
  // "label". That is why the sign-in caption is looked up as "txt_login" when it is colored white.
  Button& button = Clicking(PillButton(parent, std::move(name), place, "", face));
  button.Owner().Find("label")->name = std::move(captionName);
  return button;
}

void BuildLanguageChoice(Object& popup, float y) {
  Dropdown& dropdown = DropdownBox(popup, "language_dropdown", TopStrip(theme::target, y, side));
  dropdown.image->Owner().name = "Arrow";
  // Wraps the dropdown's own list template, so each opened list also gets DropdownTriggerActive.
  // The old template is copied into the capture before the assignment replaces it; calling
  // dropdown.listTemplate inside would make the wrapper call itself without end.
  dropdown.listTemplate = [list = dropdown.listTemplate](Object& opened) {
    list(opened);
    opened.Add<framework::DropdownTriggerActive>();
  };
  // The choice has no picture of its own: the field and its arrow show whether it is open.
  dropdown.Owner().Add<Image>().color = colors::clear;
  dropdown.Owner().Add<framework::DropdownContentsLanguage>();
}

// Signed in or not, the groups sit in the same places, with their captions above them.
void BuildAccountPopup(Object& object) {
  MakeCanvas(object, theme::layer::account);
  MakeBackdrop(object);
  Object& popup = Card(object, "popup", Centred(660, 960), theme::cream);
  auto& info = popup.Add<framework::ObKOVInfoPopup>();

  Object& labels = popup.AddChild("group_label", Whole());
  Label(labels, "label_login", TopStrip(40, 140, side), "", heading);
  Label(labels, "label_language", TopStrip(40, 370, side), "", heading);

  Label(popup, "popup_title", TopStrip(72, 40, side + 80), "", {theme::titleSize, theme::ink});
  // Destroys the outer object and not just the card, so the canvas and the backdrop go with it.
  Clicking(RoundButton(popup, "account-popup-close", "close", TopRight(28, 32)))
      .onClick.Subscribe(info, [&object] { object.Destroy(); });

  // Shares its top of 190 with group_logout below, 50 units under the top of its caption at 140.
  // The language field keeps the same distance: caption at 370, field at 420.
  Object& signedIn = popup.AddChild("group_login", TopStrip(theme::target, 190, side));
  LinkButton(signedIn, "btn_myinfo", "txt_id", Whole());
  Object& signedOut = Row(popup, "group_logout", TopStrip(theme::target, 190, side), 20);
  LinkButton(signedOut, "btn_login", "txt_login", Sized(280, theme::target), theme::berry)
      .Owner()
      .Find("txt_login")
      ->Require<Text>()
      .color = theme::white;
  LinkButton(signedOut, "btn_signup", "txt_signup", Sized(280, theme::target));

  Object& links = popup.AddChild("group_weblink", TopStrip(3 * theme::target + 2 * gap, 570, side));
  MakeColumn(links, gap);
  // Only the first entry names std::pair, which fixes the element type for the whole list. Without
  // it the braces of the others would have no type to be deduced from.
  for (const auto& [button, caption] : {std::pair{"btn_policy", "txt_policy"},
                                        {"btn_license", "txt_license"},
                                        {"btn_terms", "txt_terms"},
                                        {"btn_logout", "txt_logout"}}) {
    LinkButton(links, button, caption, Sized(0, theme::target));
  }
  // Last, so that its open list lies above the links.
  BuildLanguageChoice(popup, 420);
}

}  // namespace

void RegisterAccountPopup() {
  ProvideTemplate(framework::ObKOVInfoPopup::path, "accountPopup", BuildAccountPopup);
}

}  // namespace scenes
