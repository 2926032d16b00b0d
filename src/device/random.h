#pragma once

#include <string>

// Values that nobody can foresee.
namespace device {

// Both ends included.
[[nodiscard]] int RandomBetween(int least, int most);
// Two digits for each byte.
[[nodiscard]] std::string RandomHex(std::size_t bytes);
[[nodiscard]] std::string RandomGuid();

// Before any other use of the cryptography library. Any thread may call it, any number of times.
void StartCryptography();

}  // namespace device
