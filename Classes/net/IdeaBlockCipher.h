#pragma once

#include <cstddef>
#include <cstdint>

// The IDEA block cipher (64-bit blocks, 128-bit key, eight rounds and the output
// transformation) over 16-bit words, and electronic-code-book processing of many
// blocks at once. Blocks hold four big-endian words.
//
// Bulk processing runs several independent blocks side by side in SIMD lanes where
// the processor has them and falls back to one block at a time; both paths give
// the same bytes.
class IdeaBlockCipher {
 public:
  static constexpr int kKeyWords = 8;
  static constexpr int kSubkeyCount = 52;
  static constexpr int kBlockSize = 8;

  // Multiplication modulo 65537, the word 0 standing for 65536.
  static uint16_t mul(uint16_t a, uint16_t b) {
    if (a == 0) return static_cast<uint16_t>(1 - b);
    if (b == 0) return static_cast<uint16_t>(1 - a);
    const uint32_t product = static_cast<uint32_t>(a) * b;
    const uint16_t low = static_cast<uint16_t>(product);
    const uint16_t high = static_cast<uint16_t>(product >> 16);
    return static_cast<uint16_t>(low - high + (low < high ? 1 : 0));
  }

  // Multiplicative inverse modulo 65537 (0 and 1 are their own inverses).
  static uint16_t inv(uint16_t x);

  // Encryption schedule: eight key words in, 52 subkeys out.
  static void expandKey(const uint16_t userKey[kKeyWords], uint16_t subkeys[kSubkeyCount]);
  // Decryption schedule: the 52 encryption subkeys in, their inverses out.
  static void invertKey(const uint16_t subkeys[kSubkeyCount], uint16_t inverse[kSubkeyCount]);

  // One block as four words; deciphers when given the inverse schedule.
  static void cipherBlock(const uint16_t in[4], uint16_t out[4], const uint16_t subkeys[kSubkeyCount]);

  // `blockCount` whole blocks from `in` to `out` (which may be the same buffer).
  static void processBlocks(const uint16_t subkeys[kSubkeyCount], const uint8_t* in, uint8_t* out,
                            std::size_t blockCount);
  static void processBlocksScalar(const uint16_t subkeys[kSubkeyCount], const uint8_t* in, uint8_t* out,
                                  std::size_t blockCount);

  // Whether processBlocks has a lane-parallel path on this build and processor.
  static bool hasParallelPath();
};
