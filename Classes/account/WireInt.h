#pragma once

#include <cstdint>

// The server sends ids, ranks, scores and times as 64-bit numbers; the client
// keeps and sends their low 32 bits read as a signed number.
struct WireInt {
  static int32_t low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
  }
};
