/*
 * Runs the sign-in and sign-up sheets. Submit, reached from the button or from a text field, hands
 * a task to Attempt; Await keeps the form busy until the task ends, then closes the form or shows
 * what went wrong.
 */
#include "device/accounts/account_forms.h"

#include <map>

#include "engine/storage/translations.h"

namespace device {

using namespace engine;

namespace {

// Needs an entry for each outcome but Done, as Await looks them up with at(), which throws on a
// missing one.
const std::map<AccountOutcome, std::string_view> problems{
    {AccountOutcome::BadEmail, "account_bad_email"},
    {AccountOutcome::ShortPassword, "account_short_password"},
    {AccountOutcome::EmailTaken, "account_email_taken"},
    {AccountOutcome::WrongCredentials, "account_wrong_credentials"},
    {AccountOutcome::CannotStore, "account_cannot_store"},
};

}  // namespace

void AccountForm::Awake() {
  Sheet::Awake();
  // A field can submit without the button, so the button's state is tested here too. SetBusy turns
  // it off during an attempt, which blocks a second one.
  const auto submit = [this] {
    if (submitButton->interactable) Submit();
  };
  submitButton->onClick.Subscribe(*this, submit);
  for (TextField* field : Owner().GetAllInChildren<TextField>()) field->onSubmit.Subscribe(*this, submit);
  problem->Owner().SetActive(false);
  SetBusy(false);
  email->Select();
}

void AccountForm::Attempt(Task<AccountOutcome> attempt) { StartRoutine(Await(std::move(attempt))); }

void AccountForm::ShowProblem(std::string_view key) {
  problem->text = Translate(key);
  problem->Owner().SetActive(true);
}

Routine AccountForm::Await(Task<AccountOutcome> attempt) {
  SetBusy(true);
  const AccountOutcome outcome = co_await attempt;
  SetBusy(false);
  // Set before Close, because whoever listens for the closing reads Succeeded().
  succeeded_ = outcome == AccountOutcome::Done;
  succeeded_ ? Close() : ShowProblem(problems.at(outcome));
}

void AccountForm::SetBusy(bool isBusy) {
  submitButton->interactable = !isBusy;
  spinner->SetActive(isBusy);
}

void SignUpForm::Submit() {
  if (repeatedPassword->text != password->text) return ShowProblem("account_passwords_differ");
  Attempt(CreateAccount(email->text, password->text));
}

}  // namespace device
