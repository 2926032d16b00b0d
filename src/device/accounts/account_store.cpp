/*
 * Keeps accounts and the current session as preferences. Each account is a record under a key made
 * from its normalised address, and the session is one more key holding the address that signed in.
 * CreateAccount and SignIn check their input, hand the slow password work to a worker, wait for
 * it, and then store the result. SignedInAccount follows the session key to the record.
 */
#include "device/accounts/account_store.h"

#include <glib.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "device/random.h"
#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/preferences.h"

namespace device {

using namespace engine;
using enum AccountOutcome;

namespace {

constexpr auto sessionKey = "device.signedIn";
constexpr long shortestPassword = 8;

// Stored as the two with a space between them.
struct Record {
  std::int64_t id = 0;
  std::string hash;
};

std::string KeyOf(const std::string& email) { return "device.account." + email; }

// Reads "id hash" back by splitting at the blank, which works because the hash text has no blanks
// in it. A missing or incomplete record gives none.
std::optional<Record> Find(const std::string& email) {
  std::istringstream stored(Preferences().GetString(KeyOf(email)));
  Record record;
  if (stored >> record.id >> record.hash) return record;
  return std::nullopt;
}

// Turns a failed save, thrown as a runtime_error, into an outcome the form can show.
AccountOutcome Store(const std::string& key, const std::string& value) try {
  Preferences().SaveOrRevert([&] { Preferences().SetString(key, value); });
  return Done;
} catch (const std::runtime_error& error) {
  LogWarning("Cannot store an account: {}", error.what());
  return CannotStore;
}

std::string Normalised(std::string email) {
  // For text of blanks only, the first search gives npos, and npos + 1 wraps to 0, so everything
  // is erased.
  email.erase(email.find_last_not_of(' ') + 1).erase(0, email.find_first_not_of(' '));
  return AsciiLowered(email);
}

bool IsEmail(const std::string& text) {
  const std::size_t at = text.find('@');
  const std::size_t dot = text.rfind('.');
  const bool hasBlanks = std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; });
  // With "@" at index 1, the last dot must be at index 3 or later and have something after it.
  return !hasBlanks && std::ranges::count(text, '@') == 1 && at > 0 && dot != text.npos && dot > at + 1 &&
         dot + 1 < text.size();
}

// None when memory is short.
std::optional<std::string> Hash(const std::string& password) {
  StartCryptography();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  const int status =
      crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE);
  // The buffer holds zero-terminated text, so the string ends at the terminator. Salt and cost
  // settings are part of that text, and Matches needs nothing else.
  return status == 0 ? std::optional<std::string>(hash.data()) : std::nullopt;
}

bool Matches(const std::string& hash, const std::string& password) {
  StartCryptography();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace

Task<AccountOutcome> CreateAccount(std::string email, std::string password) {
  email = Normalised(std::move(email));
  if (!IsEmail(email)) co_return BadEmail;
  // Counts characters, not bytes: eight "é" pass, though they take 16 bytes.
  if (g_utf8_strlen(password.data(), std::ssize(password)) < shortestPassword) co_return ShortPassword;

  auto hashing = Workers().Run([password] { return Hash(password); });
  co_await Ready(hashing);
  const auto hash = hashing.get();
  // Looked up after the wait, since another attempt could have stored the same address meanwhile.
  // Nothing suspends between here and Store.
  if (Find(email)) co_return EmailTaken;
  if (!hash) co_return CannotStore;
  // Seven bytes are 14 hex digits, below 2^56, so stoll cannot overflow. Adding 1 keeps 0 free to
  // mean that nobody is signed in.
  const std::int64_t id = std::stoll(RandomHex(7), nullptr, 16) + 1;
  co_return Store(KeyOf(email), fmt::format("{} {}", id, *hash));
}

Task<AccountOutcome> SignIn(std::string email, std::string password) {
  email = Normalised(std::move(email));
  const auto record = Find(email);
  // An unknown address gives the same outcome as a wrong password.
  if (!record) co_return WrongCredentials;

  auto checking = Workers().Run([hash = record->hash, password] { return Matches(hash, password); });
  co_await Ready(checking);
  co_return checking.get() ? Store(sessionKey, email) : WrongCredentials;
}

void SignOut() { Preferences().DeleteKey(sessionKey); }

std::optional<Account> SignedInAccount() {
  const std::string email = Preferences().GetString(sessionKey);
  const auto record = Find(email);
  if (!record) return std::nullopt;
  return Account{email, record->id};
}

}  // namespace device
