#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/routine.h"

// The accounts of this device, which are kept among the preferences and go nowhere else. Of a password only a
// salted hash is stored, and hashing is left to the workers.
namespace device {

struct Account {
  std::string email;
  std::int64_t id = 0;
};

enum class AccountOutcome { Done, BadEmail, ShortPassword, EmailTaken, WrongCredentials, CannotStore };

// Addresses are compared without case and without the blanks around them.
engine::Task<AccountOutcome> CreateAccount(std::string email, std::string password);
engine::Task<AccountOutcome> SignIn(std::string email, std::string password);
void SignOut();

// It stays signed in from one launch to the next.
[[nodiscard]] std::optional<Account> SignedInAccount();

}  // namespace device
