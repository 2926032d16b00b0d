#pragma once

#include <functional>
#include <string>

// What the account library answers. A callback waits for as long as the user takes, also across scenes, so it
// captures a Handle and tests it, never `this`. It may be empty.
namespace framework {

struct KOVCallbackResult {
  [[nodiscard]] bool Success() const { return success; }
  // Never for the log.
  [[nodiscard]] const std::string& AccessToken() const { return accessToken; }

  bool success = false;
  std::string accessToken;
};

struct AndroidKOVCallbackResult {};

struct BooleanResultData {
  bool result = false;
  std::string identifier = "identifier";
};

struct StatusResultData {
  int status = -1;
  std::string identifier = "identifier";
};

template <class Result>
using ResultCallback = std::function<void(const Result&)>;

using AccountCallback = ResultCallback<KOVCallbackResult>;
using BooleanCallback = ResultCallback<BooleanResultData>;
using StatusCallback = ResultCallback<StatusResultData>;

}  // namespace framework
