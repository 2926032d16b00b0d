/*
 * Turns account requests into screens and their results into JSON messages. A request opens a
 * sheet or an alert, whose closing leads through Reply to one of the reply events, with the
 * request's identifier. Who is signed in is asked of the account store each time; the library
 * itself keeps only the refresh token, made when first wanted.
 */
#include "device/accounts/account_library.h"

#include <nlohmann/json.hpp>

#include "device/accounts/account_forms.h"
#include "device/accounts/parental_gate.h"
#include "device/alerts.h"
#include "device/random.h"
#include "device/service.h"
#include "device/toasts.h"
#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/storage/translations.h"

namespace device {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::size_t tokenBytes = 32;

// The value is dumped to text before it goes into the message, so a receiver parses twice:
// {"identifier":"7","value":"{\"result\":true}"}. The channel is captured by reference and has to
// outlive the post, while the text is the callback's own.
void Reply(const Event<const std::string&>& channel, const std::string& identifier, const Json& value) {
  const Json message{{"identifier", identifier}, {"value", value.dump()}};
  Application().Post([&channel, text = message.dump()] { channel.Raise(text); });
}

// Opens the screen and reports, when it closes, whether the user got through it.
template <class View>
void Ask(std::function<void(bool succeeded)> report) {
  View* view = OpenView<View>();
  // A screen that fails to open counts as not succeeded, so the request still gets its answer.
  if (!view) return report(false);
  view->closed.Subscribe(*view, [view, report] { report(view->Succeeded()); });
}

}  // namespace

bool AccountLibrary::IsAuthorized() { return SignedInAccount().has_value(); }

std::string AccountLibrary::UserEmail() { return SignedInAccount().value_or(Account()).email; }

std::int64_t AccountLibrary::UserId() { return SignedInAccount().value_or(Account()).id; }

std::string AccountLibrary::RefreshToken() {
  // The token can remain in memory after signing out, and this test hides it until somebody signs
  // in.
  if (!IsAuthorized()) return "";
  if (refreshToken_.empty()) refreshToken_ = RandomHex(tokenBytes);
  return refreshToken_;
}

void AccountLibrary::Login(const std::string& identifier) {
  Ask<SignInForm>([this, identifier](bool succeeded) {
    // Drops the token of whoever was signed in before, so that RefreshToken draws a new one for
    // this account.
    if (succeeded) refreshToken_.clear();
    ReplyWithAccount(identifier, succeeded);
  });
}

void AccountLibrary::Signup(const std::string& identifier) {
  Ask<SignUpForm>([this, identifier](bool succeeded) {
    if (succeeded) ShowToast(Translate("account_created"), ToastLength::Long);
    ReplyWithAccount(identifier, succeeded);
  });
}

void AccountLibrary::ShowProfile(const std::string& identifier) {
  ProfileView* view = IsAuthorized() ? OpenView<ProfileView>() : nullptr;
  if (!view) return ReplyWithAccount(identifier, false);
  view->email->text = UserEmail();
  view->closed.Subscribe(*view, [this, identifier] { ReplyWithAccount(identifier, true); });
}

void AccountLibrary::RefreshTokens(const std::string& identifier) {
  ReplyWithAccount(identifier, IsAuthorized());
}

void AccountLibrary::ShowKidsLock(const std::string& identifier) {
  Ask<ParentalGate>([this, identifier](bool passed) {
    Reply(booleanReply, identifier, {{"result", passed}});
  });
}

void AccountLibrary::ConfirmLogout(const std::string& identifier) {
  // Copies the identifier, since the buttons answer long after this call has returned. The status
  // goes into the JSON as its number: 0 for NotSignedIn, 1 for SignedOut, 2 for Cancelled.
  // Reordering the enum would change the messages.
  const auto reply = [this, identifier](SignOutStatus status) {
    Reply(statusReply, identifier, {{"status", status}});
  };
  if (!IsAuthorized()) return reply(SignOutStatus::NotSignedIn);

  const auto signOut = [reply] {
    SignOut();
    reply(SignOutStatus::SignedOut);
  };
  const auto stay = std::bind_front(reply, SignOutStatus::Cancelled);
  ShowAlert({.title = Translate("sign_out"),
             .message = Translate("account_sign_out_question"),
             .ok = {Translate("sign_out"), signOut},
             .cancel = AlertButton{Translate("alert_button_cancel"), stay},
             .dismissed = stay});
}

void AccountLibrary::ShowMoreApps() {
  if (auto* page = OpenView<Sheet>(moreAppsPath))
    page->closed.Subscribe(*page, [this] { moreAppsClosed.Raise(); });
}

void AccountLibrary::ReplyWithAccount(const std::string& identifier, bool success) {
  // Success alone does not bring a token: after a sign-up with nobody signed in, the reply is
  // success true with an empty accessToken.
  const std::string accessToken = success && IsAuthorized() ? RandomHex(tokenBytes) : "";
  Reply(accountReply, identifier, {{"success", success}, {"accessToken", accessToken}});
}

AccountLibrary& Accounts() {
  static RunState<AccountLibrary> library;
  return *library;
}

}  // namespace device
