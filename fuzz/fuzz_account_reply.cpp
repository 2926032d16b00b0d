// The replies of the account library, which carry what its server said.
#include <stdexcept>
#include <string>

#include "bytes.h"
#include "framework/services/account/callback_manager.h"
#include "simulated_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SimulatedEngine();
  const std::string message(fuzz::Text(data, size));
  for (const auto callback :
       {&framework::CallbackManager::KOVCallback, &framework::CallbackManager::AndroidKOVCallback,
        &framework::CallbackManager::OnBooleanResultCallback,
        &framework::CallbackManager::OnStatusResultCallback}) {
    try {
      callback(message);
    } catch (const std::exception&) {
      // The receiver's guard reports it; the reply is dropped.
    }
  }
  return 0;
}
