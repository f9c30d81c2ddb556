#include "SecureRandom.h"

#include <sys/random.h>

#include <cstring>
#include <random>

namespace {
// The system's random bytes, fetched a few hundred at a time per thread: a
// call into the system for every value would cost more than the value.
struct RandomStock {
  uint64_t values[32];
  std::size_t left = 0;
};
}  // namespace

uint64_t SecureRandom::next64() {
  thread_local RandomStock stock;
  if (stock.left == 0 &&
      getrandom(stock.values, sizeof stock.values, 0) == static_cast<ssize_t>(sizeof stock.values))
    stock.left = sizeof stock.values / sizeof stock.values[0];
  if (stock.left > 0) {
    // Each value is handed out once and then forgotten.
    const uint64_t value = stock.values[--stock.left];
    stock.values[stock.left] = 0;
    return value;
  }
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::string SecureRandom::hex(int bytes) {
  static const char* const digits = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < bytes; i += 8) {
    const uint64_t value = next64();
    for (int j = 0; j < 8 && i + j < bytes; ++j) {
      const unsigned byte = static_cast<unsigned>(value >> (8 * j)) & 0xff;
      text += digits[byte >> 4];
      text += digits[byte & 15];
    }
  }
  return text;
}

uint64_t SecureRandom::below(uint64_t bound) {
  if (bound <= 1) return 0;
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t value;
  do value = next64();
  while (value >= limit);
  return value % bound;
}
