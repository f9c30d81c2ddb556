#pragma once

#include <cstdint>
#include <string>

// Unguessable values from the operating system's random source: session key
// halves, guest identities, order numbers.
class SecureRandom {
 public:
  static uint64_t next64();
  // `bytes` random bytes as lower-case hex digits.
  static std::string hex(int bytes);
  // Uniform in [0, bound) for bound > 0.
  static uint64_t below(uint64_t bound);
};
