/*
 * Draws numbers and text from libsodium's generator, starting the library before each draw.
 */
#include "device/random.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace device {

int RandomBetween(int least, int most) {
  StartCryptography();
  // The library's bound is exclusive, hence the + 1: for 1 to 6 it is 6, which draws 0 to 5.
  return least + static_cast<int>(randombytes_uniform(most - least + 1));
}

std::string RandomHex(std::size_t bytes) {
  StartCryptography();
  std::vector<unsigned char> noise(bytes);
  randombytes_buf(noise.data(), noise.size());
  return fmt::format("{:02x}", fmt::join(noise, ""));
}

std::string RandomGuid() {
  // The ranges fix the digits that mark a version 4 GUID: a leading 4, then 8 to b.
  return fmt::format("{}-{}-{:04x}-{:04x}-{}", RandomHex(4), RandomHex(2), RandomBetween(0x4000, 0x4FFF),
                     RandomBetween(0x8000, 0xBFFF), RandomHex(6));
}

void StartCryptography() {
  // A repeated call returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("The system has no source of randomness");
}

}  // namespace device
