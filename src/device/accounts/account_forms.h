#pragma once

#include "device/accounts/account_store.h"
#include "device/sheet.h"
#include "engine/ui/text_field.h"

namespace device {

// Asks for an address and a password, and closes itself once they are accepted.
class AccountForm : public Sheet {
 public:
  engine::Handle<engine::TextField> email;
  engine::Handle<engine::TextField> password;
  engine::Handle<engine::Button> submitButton;
  // Active while it has something to say.
  engine::Handle<engine::Text> problem;
  // Active while the password is being hashed.
  engine::Handle<engine::Object> spinner;

  [[nodiscard]] bool Succeeded() const { return succeeded_; }

  void Awake() override;

 protected:
  virtual void Submit() = 0;
  void Attempt(engine::Task<AccountOutcome> attempt);
  void ShowProblem(std::string_view key);

 private:
  engine::Routine Await(engine::Task<AccountOutcome> attempt);
  void SetBusy(bool isBusy);

  bool succeeded_ = false;
};

class SignInForm final : public AccountForm {
 public:
  static constexpr auto path = "Device/SignIn";

 private:
  void Submit() override { Attempt(SignIn(email->text, password->text)); }
};

class SignUpForm final : public AccountForm {
 public:
  static constexpr auto path = "Device/SignUp";

  // Nobody can reset a forgotten password, so a slip of the finger must not set it.
  engine::Handle<engine::TextField> repeatedPassword;

 private:
  void Submit() override;
};

class ProfileView final : public Sheet {
 public:
  static constexpr auto path = "Device/Profile";

  engine::Handle<engine::Text> email;
};

}  // namespace device
