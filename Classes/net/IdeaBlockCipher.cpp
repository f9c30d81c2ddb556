/*
 * Expands a 128-bit key into 52 subkeys, derives the schedule that undoes them, and runs blocks
 * through eight rounds and an output step. The same rounds serve both directions; the schedule
 * passed in decides which. With SSE2, processBlocks sends groups of eight blocks through a vector
 * form of cipherBlock and the remainder through the scalar one. A change to one form has to be
 * made in the other, or the result would depend on a block's position in the input.
 */
#include "net/IdeaBlockCipher.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Throughout, a equals t0 * x and y equals -t1 * x modulo 65537, so a remainder of 1 in a returns
// t0 and one in y returns 65537 - t1, which in 16 bits is 1 - t1. For x = 3: t1 = 21845 and y = 2,
// then q = 1 makes a = 1 and t0 = 21846; indeed 3 * 21846 = 65538.
uint16_t IdeaBlockCipher::inv(uint16_t x) {
  // Extended Euclid against 65537; 0 stands for 65536, which is its own inverse.
  if (x <= 1) return x;
  uint32_t t1 = 0x10001u / x;
  uint32_t y = 0x10001u % x;
  if (y == 1) return static_cast<uint16_t>(1 - t1);
  uint32_t a = x;
  uint32_t t0 = 1;
  // Ends without dividing by zero: 65537 is prime, so the remainders reach 1 before 0.
  while (true) {
    uint32_t q = a / y;
    a %= y;
    t0 += q * t1;
    if (a == 1) return static_cast<uint16_t>(t0);
    q = y / a;
    y %= a;
    t1 += q * t0;
    if (y == 1) return static_cast<uint16_t>(1 - t1);
  }
}

void IdeaBlockCipher::expandKey(const uint16_t userKey[kKeyWords], uint16_t subkeys[kSubkeyCount]) {
  for (int i = 0; i < kKeyWords; ++i) subkeys[i] = userKey[i];
  // Each group of eight subkeys is the previous group's 128 bits rotated left by 25.
  for (int i = kKeyWords; i < kSubkeyCount; ++i) {
    // Start of the previous group of eight. The word offsets wrap inside that group: i = 15 takes
    // a = 0 and b = 1.
    const int group = i - i % kKeyWords - kKeyWords;
    const int a = group + (i % kKeyWords + 1) % kKeyWords;
    const int b = group + (i % kKeyWords + 2) % kKeyWords;
    // A rotation by 25 is one whole word plus 9 bits: the low 7 bits of word a, then the top 9 of
    // word b.
    subkeys[i] = static_cast<uint16_t>((subkeys[a] << 9) | (subkeys[b] >> 7));
  }
}

// The arrays must be distinct, since dk is filled from the front while z is read from the back.
void IdeaBlockCipher::invertKey(const uint16_t z[kSubkeyCount], uint16_t dk[kSubkeyCount]) {
  auto neg = [](uint16_t v) { return static_cast<uint16_t>(0 - v); };
  // Round r of the decryption undoes round 8 - r of the encryption; the two
  // addition subkeys trade places except in the first and the last step, because
  // the rounds swap the middle words.
  for (int r = 0; r <= 8; ++r) {
    // r = 0 starts at 48, the four output-step keys; r = 8 ends at 0, the keys of the first round.
    const int src = 48 - 6 * r;
    const bool outer = (r == 0 || r == 8);
    dk[6 * r + 0] = inv(z[src + 0]);
    dk[6 * r + 1] = neg(z[src + (outer ? 1 : 2)]);
    dk[6 * r + 2] = neg(z[src + (outer ? 2 : 1)]);
    dk[6 * r + 3] = inv(z[src + 3]);
    if (r < 8) {
      // Copied without inversion, because this part of a round undoes itself. For r = 0 these are
      // z[46] and z[47]; the last step has no such pair.
      dk[6 * r + 4] = z[src - 2];
      dk[6 * r + 5] = z[src - 1];
    }
  }
}

// The input is read into locals before any output is written, so in and out may be the same array.
void IdeaBlockCipher::cipherBlock(const uint16_t in[4], uint16_t out[4], const uint16_t z[kSubkeyCount]) {
  uint16_t x1 = in[0], x2 = in[1], x3 = in[2], x4 = in[3];
  const uint16_t* k = z;
  for (int round = 0; round < 8; ++round, k += 6) {
    x1 = mul(x1, k[0]);
    x2 = static_cast<uint16_t>(x2 + k[1]);
    x3 = static_cast<uint16_t>(x3 + k[2]);
    x4 = mul(x4, k[3]);
    // Both XORs survive the round: t1 is later applied to x1 and x3 alike, t2 to x2 and x4.
    // Deciphering therefore recomputes the same t1 and t2 and cancels them.
    uint16_t t2 = mul(x1 ^ x3, k[4]);
    const uint16_t t1 = mul(static_cast<uint16_t>(t2 + (x2 ^ x4)), k[5]);
    t2 = static_cast<uint16_t>(t1 + t2);
    x1 ^= t1;
    x4 ^= t2;
    const uint16_t newX2 = x3 ^ t1;
    x3 = x2 ^ t2;
    x2 = newX2;
  }
  out[0] = mul(x1, k[0]);
  // x3 and x2 are taken crosswise to undo the swap made by the eighth round.
  out[1] = static_cast<uint16_t>(x3 + k[1]);
  out[2] = static_cast<uint16_t>(x2 + k[2]);
  out[3] = mul(x4, k[3]);
}

void IdeaBlockCipher::processBlocksScalar(const uint16_t subkeys[kSubkeyCount], const uint8_t* in,
                                          uint8_t* out, std::size_t blockCount) {
  for (std::size_t b = 0; b < blockCount; ++b, in += kBlockSize, out += kBlockSize) {
    uint16_t words[4];
    // Built by shifts, so the words are big-endian whatever the byte order of the processor.
    for (int i = 0; i < 4; ++i) words[i] = static_cast<uint16_t>((in[2 * i] << 8) | in[2 * i + 1]);
    cipherBlock(words, words, subkeys);
    for (int i = 0; i < 4; ++i) {
      out[2 * i] = static_cast<uint8_t>(words[i] >> 8);
      out[2 * i + 1] = static_cast<uint8_t>(words[i]);
    }
  }
}

#if defined(__SSE2__)
namespace {

// Eight blocks at a time: register j holds word j of each of the eight blocks.
constexpr std::size_t kLanes = 8;

inline __m128i mulLanes(__m128i x, __m128i k) {
  const __m128i low = _mm_mullo_epi16(x, k);
  const __m128i high = _mm_mulhi_epu16(x, k);
  // low - high, plus one where low < high (unsigned compare through the sign bit).
  const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
  // The comparison gives -1 in lanes that hold, so subtracting it adds the one. For 256 * 256, low
  // is 0 and high 1: 0 - 1 + 1 = 0, the word for 65536.
  const __m128i borrow = _mm_cmpgt_epi16(_mm_xor_si128(high, bias), _mm_xor_si128(low, bias));
  const __m128i diff = _mm_sub_epi16(_mm_sub_epi16(low, high), borrow);
  // A zero product means an operand was 0 (65536): the result is then 1 - x - k,
  // and diff is 0 there, so adding the masked correction suffices.
  const __m128i wasZero = _mm_cmpeq_epi16(low, high);
  // Nonzero operands cannot give low equal to high, as the product would be a multiple of the
  // prime 65537. For x = 0 and k = 3 the result is 1 - 0 - 3 = 65534, that is 65537 - 3.
  const __m128i fix = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(1), x), k);
  return _mm_add_epi16(diff, _mm_and_si128(wasZero, fix));
}

// SSE2 processors load words little-endian, while the blocks hold them big-endian; used on loading
// and on storing.
inline __m128i swapBytes(__m128i v) { return _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)); }

void processEightBlocks(const uint16_t* z, const uint8_t* in, uint8_t* out) {
  const __m128i* src = reinterpret_cast<const __m128i*>(in);
  const __m128i r0 = swapBytes(_mm_loadu_si128(src + 0));
  const __m128i r1 = swapBytes(_mm_loadu_si128(src + 1));
  const __m128i r2 = swapBytes(_mm_loadu_si128(src + 2));
  const __m128i r3 = swapBytes(_mm_loadu_si128(src + 3));

  // Transpose 8 blocks x 4 words into 4 registers of 8 lanes.
  const __m128i t0 = _mm_unpacklo_epi16(r0, r1);
  const __m128i t1 = _mm_unpackhi_epi16(r0, r1);
  const __m128i t2 = _mm_unpacklo_epi16(r2, r3);
  const __m128i t3 = _mm_unpackhi_epi16(r2, r3);
  // Calling the blocks A to H, t0 is A0 C0 A1 C1 A2 C2 A3 C3 and t1 the same for B and D, so u0
  // becomes A0 B0 C0 D0 A1 B1 C1 D1. Lane n ends up holding block n.
  const __m128i u0 = _mm_unpacklo_epi16(t0, t1);
  const __m128i u1 = _mm_unpackhi_epi16(t0, t1);
  const __m128i u2 = _mm_unpacklo_epi16(t2, t3);
  const __m128i u3 = _mm_unpackhi_epi16(t2, t3);
  __m128i x1 = _mm_unpacklo_epi64(u0, u2);
  __m128i x2 = _mm_unpackhi_epi64(u0, u2);
  __m128i x3 = _mm_unpacklo_epi64(u1, u3);
  __m128i x4 = _mm_unpackhi_epi64(u1, u3);

  const uint16_t* k = z;
  auto key = [](uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); };
  for (int round = 0; round < 8; ++round, k += 6) {
    x1 = mulLanes(x1, key(k[0]));
    x2 = _mm_add_epi16(x2, key(k[1]));
    x3 = _mm_add_epi16(x3, key(k[2]));
    x4 = mulLanes(x4, key(k[3]));
    __m128i t2m = mulLanes(_mm_xor_si128(x1, x3), key(k[4]));
    const __m128i t1m = mulLanes(_mm_add_epi16(t2m, _mm_xor_si128(x2, x4)), key(k[5]));
    t2m = _mm_add_epi16(t1m, t2m);
    x1 = _mm_xor_si128(x1, t1m);
    x4 = _mm_xor_si128(x4, t2m);
    const __m128i newX2 = _mm_xor_si128(x3, t1m);
    x3 = _mm_xor_si128(x2, t2m);
    x2 = newX2;
  }
  const __m128i y1 = mulLanes(x1, key(k[0]));
  const __m128i y2 = _mm_add_epi16(x3, key(k[1]));
  const __m128i y3 = _mm_add_epi16(x2, key(k[2]));
  const __m128i y4 = mulLanes(x4, key(k[3]));

  // Back to block order: pair the words, then the pairs.
  const __m128i v0 = _mm_unpacklo_epi16(y1, y2);
  const __m128i v1 = _mm_unpackhi_epi16(y1, y2);
  const __m128i v2 = _mm_unpacklo_epi16(y3, y4);
  const __m128i v3 = _mm_unpackhi_epi16(y3, y4);
  __m128i* dst = reinterpret_cast<__m128i*>(out);
  // All 64 input bytes were loaded before this first store, which lets in and out be the same
  // buffer.
  _mm_storeu_si128(dst + 0, swapBytes(_mm_unpacklo_epi32(v0, v2)));
  _mm_storeu_si128(dst + 1, swapBytes(_mm_unpackhi_epi32(v0, v2)));
  _mm_storeu_si128(dst + 2, swapBytes(_mm_unpacklo_epi32(v1, v3)));
  _mm_storeu_si128(dst + 3, swapBytes(_mm_unpackhi_epi32(v1, v3)));
}

}  // namespace

bool IdeaBlockCipher::hasParallelPath() { return true; }

void IdeaBlockCipher::processBlocks(const uint16_t subkeys[kSubkeyCount], const uint8_t* in, uint8_t* out,
                                    std::size_t blockCount) {
  // 20 blocks make two groups of eight and leave four to the scalar path.
  while (blockCount >= kLanes) {
    processEightBlocks(subkeys, in, out);
    in += kLanes * kBlockSize;
    out += kLanes * kBlockSize;
    blockCount -= kLanes;
  }
  processBlocksScalar(subkeys, in, out, blockCount);
}

#else

bool IdeaBlockCipher::hasParallelPath() { return false; }

void IdeaBlockCipher::processBlocks(const uint16_t subkeys[kSubkeyCount], const uint8_t* in, uint8_t* out,
                                    std::size_t blockCount) {
  processBlocksScalar(subkeys, in, out, blockCount);
}

#endif
