/*
 * Builds the sign-in, sign-up, profile, more-apps and parental gate dialogs and provides each as a
 * template under a path. A builder adds the device component, puts a sheet dialog around it and
 * hands it the fields, buttons and labels it works with. The two forms share a beginning and an
 * end, so sign-up can place its extra field between them.
 */
#include "device/accounts/account_forms.h"
#include "device/accounts/account_library.h"
#include "device/accounts/parental_gate.h"
#include "engine/storage/translations.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"

namespace scenes {

using namespace engine;

namespace {

const Place line = Sized(0, theme::target);
const TextStyle note{theme::smallSize, theme::softInk};

Object& AccountDialog(device::Sheet& sheet, std::string_view titleKey) {
  return SheetDialog(sheet, theme::layer::account, Translate(titleKey), "account-close");
}

// Links the field before it to this one through next, which forms a chain in the order of calls:
// email, password and, on sign-up, the repeated password. The previous field must therefore exist
// already.
TextField& PasswordBox(Object& dialog, std::string name, std::string_view hintKey, TextField& previous) {
  TextField& field = InputBox(dialog, std::move(name), line, Translate(hintKey));
  field.isPassword = true;
  previous.next = field;
  return field;
}

Object& BeginForm(device::AccountForm& form, std::string_view titleKey, std::string_view passwordHintKey) {
  Object& dialog = AccountDialog(form, titleKey);
  form.email = InputBox(dialog, "account-email", line, Translate("account_email"));
  // The email field has to be assigned first, because it is dereferenced here as the start of the
  // chain.
  form.password = PasswordBox(dialog, "account-password", passwordHintKey, *form.email);
  return dialog;
}

// Adds what stands below the fields, so it must come after the last PasswordBox. The problem text
// starts empty, and the spinner is a child of the submit button and moves with it.
void EndForm(device::AccountForm& form, Object& dialog, std::string_view buttonKey) {
  form.problem = Prose(dialog, "account-problem", "", {theme::smallSize, theme::deepBerry});
  form.submitButton = Clicking(PillButton(dialog, "account-submit", line, Translate(buttonKey)));
  form.spinner = Spinner(form.submitButton->Owner(), Right(24, {48, 48}), theme::white);
  Prose(dialog, "note", Translate("account_stays_here"), note);
}

void BuildSignIn(Object& object) {
  auto& form = object.Add<device::SignInForm>();
  // BeginForm is an argument, so it has finished and set the email and password before EndForm
  // adds anything to the dialog.
  EndForm(form, BeginForm(form, "sign_in", "account_password"), "sign_in");
}

void BuildSignUp(Object& object) {
  auto& form = object.Add<device::SignUpForm>();
  Object& dialog = BeginForm(form, "create_account", "account_new_password");
  // Comes between the beginning and the end because the dialog lays out its children in the order
  // they are added. The repeated password follows the first one in the chain.
  form.repeatedPassword = PasswordBox(dialog, "account-repeat", "account_repeat_password", *form.password);
  EndForm(form, dialog, "create_account");
}

void BuildProfile(Object& object) {
  auto& view = object.Add<device::ProfileView>();
  Object& dialog = AccountDialog(view, "account_details");
  // The portrait takes a full line of the dialog, so that the disc can be centred in it and keep
  // its own width. The art has a margin of 26 on each side, which leaves 148 of the 200 units.
  Object& portrait = dialog.AddChild("portrait", Sized(0, 200));
  Art(Box(portrait, "disc", Centred(200, 200), theme::blush, theme::round).Owner(), "art", Whole(26),
      "Art/pomberry");
  Object& address = Box(dialog, "address", line, theme::white, 24).Owner();
  Icon(address, Left(24, {44, 44}), "mail", theme::grape);
  // The text starts at 88: the icon's offset of 24, its width of 44 and 20 units of space.
  view.email = Label(address, "account-email", Inset({88, 20, 4, 4}), "", {.align = TextAlign::Left});
  Prose(dialog, "note", Translate("account_stays_here"), note);
}

void BuildMoreApps(Object& object) {
  Object& dialog = AccountDialog(object.Add<device::Sheet>(), "more_apps_title");
  // The card's two lines share its height of 168. The name has 32 above and 84 below, which leaves
  // 52; the state starts at 88, 4 units under it, and is 48 high. Both start at 172, clear of the
  // art, which ends at 148.
  Object& app = Box(dialog, "app", Sized(0, 168), theme::white, theme::cardRadius).Owner();
  Art(app, "art", Left(20, {128, 128}), "Art/app-icon");
  Label(app, "name", Inset({172, 20, 32, 84}), Translations().AppName(), {32, theme::ink, TextAlign::Left});
  Label(app, "state", Inset({172, 20, 88, 32}), Translate("more_apps_playing"),
        {theme::smallSize, theme::deepLeaf, TextAlign::Left});
  Art(dialog, "art", Sized(0, 280), "Art/pomberry-painting");
  Prose(dialog, "text", Translate("more_apps_text"));
}

Button& DigitKey(Object& keypad, int digit) {
  const std::string caption = std::to_string(digit);
  // The place is left empty because the keypad's grid gives each key its size.
  Button& key = PillButton(keypad, "gate-" + caption, {}, caption, theme::white);
  key.Owner().Find("label")->Require<Text>().fontSize = theme::titleSize;
  return Clicking(key);
}

// The caption is empty so that the icon stands alone in the middle of the key.
Button& IconKey(Object& keypad, std::string name, std::string_view icon, Color face, Color ink) {
  Button& key = PillButton(keypad, std::move(name), {}, "", face);
  Icon(key.Owner(), Centred(48, 48), icon, ink);
  return Clicking(key);
}

void BuildParentalGate(Object& object) {
  auto& gate = object.Add<device::ParentalGate>();
  Object& dialog = SheetDialog(gate, theme::layer::account, Translate("gate_title"), "gate-close");
  gate.hint = Label(dialog, "hint", Sized(0, 40), Translate("gate_hint"), {.color = theme::softInk});

  Object& sum = Row(dialog, "sum", Sized(0, 100), 16);
  // The question and the answer start empty and are handed to the gate as labels. With the gap of
  // 16 the two take 476 units of the row.
  gate.question = Label(sum, "gate-question", Sized(250, 100), "", {52});
  Object& box = Box(sum, "box", Sized(210, 100), theme::blush, 24).Owner();
  gate.answer = Label(box, "gate-answer", Whole(8), "", {52, theme::deepBerry});

  Object& keypad = dialog.AddChild("keypad");
  auto& grid = keypad.Add<GridLayout>();
  // Three columns take 3 * 164 + 2 * 20 = 532 units and four would take 716, more than the 620
  // given to the dialog.
  grid.cellSize = {164, theme::target};
  grid.spacing = {20, 20};
  // The grid fills in the order the keys are added, so the order of these lines is the layout:
  // three rows of digits, then erase, 0 and OK. Each button is still stored under its own digit,
  // whatever its place on the keypad.
  for (int digit = 1; digit <= 9; ++digit) gate.digitButtons[digit] = DigitKey(keypad, digit);
  gate.eraseButton = IconKey(keypad, "gate-erase", "backspace", theme::sand, theme::ink);
  gate.digitButtons[0] = DigitKey(keypad, 0);
  gate.submitButton = IconKey(keypad, "gate-ok", "check", theme::deepLeaf, theme::white);
}

}  // namespace

// More apps is a plain Sheet, so its path comes from AccountLibrary, while the other screens bring
// their own.
void RegisterAccountScreens() {
  ProvideTemplate(device::SignInForm::path, "signIn", BuildSignIn);
  ProvideTemplate(device::SignUpForm::path, "signUp", BuildSignUp);
  ProvideTemplate(device::ProfileView::path, "profile", BuildProfile);
  ProvideTemplate(device::AccountLibrary::moreAppsPath, "moreApps", BuildMoreApps);
  ProvideTemplate(device::ParentalGate::path, "gate", BuildParentalGate);
}

}  // namespace scenes
