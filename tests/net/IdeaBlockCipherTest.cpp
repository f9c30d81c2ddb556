/*
 * Checks the IDEA cipher on two levels: the word primitives of CIdea against known results and
 * arithmetic identities, and the block functions of IdeaBlockCipher by comparing two paths on
 * pseudo-random input. Both follow the same course: an eight-word key is expanded to 52 subkeys,
 * the decryption subkeys are derived from those, and the same cipher routine then runs in either
 * direction depending on the schedule it is given.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "net/CIdea.h"
#include "net/IdeaBlockCipher.h"

namespace {

// Reads four digits per word, high digit first: "11FBED2B" gives 0x11FB and 0xED2B. The length
// must be a multiple of four, or the step would jump over the terminator.
std::vector<uint16_t> hexWords(const char* hex) {
  std::vector<uint16_t> words;
  for (size_t i = 0; hex[i]; i += 4)
    words.push_back(static_cast<uint16_t>(std::stoul(std::string(hex + i, 4), nullptr, 16)));
  return words;
}

}  // namespace

// Published vectors: the designers' example and NESSIE sets 1 and 3.
TEST(IdeaPrimitives, AgreeWithPublishedVectorsBothWays) {
  struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Vector vectors[] = {
      {"00010002000300040005000600070008", "0000000100020003", "11FBED2B01986DE5"},
      {"80000000000000000000000000000000", "0000000000000000", "B1F5F7F87901370F"},
      {"00000000000000000000000000000000", "0000000000000000", "0001000100000000"},
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.key);
    const auto key = hexWords(v.key);
    const auto plain = hexWords(v.plain);
    const auto expected = hexWords(v.cipher);
    // Eight rounds of six subkeys plus four for the output step make 52.
    uint16_t z[52], dk[52], out[4], back[4];
    CIdea::en_key_idea(key.data(), z);
    CIdea::de_key_idea(z, dk);
    CIdea::cipher_idea(plain.data(), out, z);
    EXPECT_EQ(std::vector<uint16_t>(out, out + 4), expected);
    CIdea::cipher_idea(out, back, dk);
    EXPECT_EQ(std::vector<uint16_t>(back, back + 4), plain);
  }
}

TEST(IdeaPrimitives, KeyScheduleRotatesBy25Bits) {
  const auto key = hexWords("00010002000300040005000600070008");
  uint16_t z[52];
  CIdea::en_key_idea(key.data(), z);
  // Each group of eight words is the previous one rotated left as a 128-bit number. Word 8 is
  // key[1] << 9 | key[2] >> 7, here 0x0002 << 9 = 0x0400, and word 15 wraps round to key[0] << 9 =
  // 0x0200.
  EXPECT_EQ(std::vector<uint16_t>(z + 8, z + 16), hexWords("0400060008000a000c000e0010000200"));
  EXPECT_EQ(std::vector<uint16_t>(z + 16, z + 24), hexWords("001000140018001c002000040008000c"));
}

TEST(IdeaPrimitives, MultiplicationModulo65537AndInverses) {
  // A zero word stands for 65536, which is -1 modulo 65537, so the product is -5, that is 65532 or
  // 0xFFFC, the same as 1 - 5 in 16 bits.
  EXPECT_EQ(CIdea::mul(0, 5), static_cast<uint16_t>(1 - 5));
  EXPECT_EQ(CIdea::mul(7, 0), static_cast<uint16_t>(1 - 7));
  EXPECT_EQ(CIdea::mul(0, 0), 1);            // 65536 * 65536 = 1 (mod 65537)
  EXPECT_EQ(CIdea::mul(0x8000, 2), 0);       // 65536 stands as 0
  EXPECT_EQ(CIdea::mul(0xFFFF, 0xFFFF), 4);  // (-2)^2
  // The counter is wider than the words it tests, since a 16-bit one would wrap at 0xFFFF and
  // never end the loop.
  for (uint32_t x = 0; x <= 0xFFFF; ++x) {
    const uint16_t inverse = CIdea::inv(static_cast<uint16_t>(x));
    ASSERT_EQ(CIdea::mul(static_cast<uint16_t>(x), inverse), 1) << x;
    ASSERT_EQ(CIdea::lum(static_cast<uint16_t>(x)), inverse);
  }
}

// The lane-parallel path must give the scalar path's bytes, including for zero
// words and zero subkeys (the 65536 special case of the multiplication), for any
// block count, and when enciphering in place.
TEST(IdeaBlockCipher, ParallelPathMatchesScalarPath) {
  // The fixed seed repeats the same sequence, so a reported trial number can be reproduced.
  std::mt19937 rng(7);
  for (int trial = 0; trial < 200; ++trial) {
    uint16_t key[8];
    for (auto& w : key) w = trial == 0 ? 0 : static_cast<uint16_t>(rng() % 3 == 0 ? 0 : rng());
    uint16_t z[52], dk[52];
    IdeaBlockCipher::expandKey(key, z);
    IdeaBlockCipher::invertKey(z, dk);
    // Runs through 0 to 40 blocks, so empty input and many different remainders after full lanes
    // occur; trial 45 has 4 blocks, 32 bytes.
    const size_t blocks = trial % 41;
    std::vector<uint8_t> plain(blocks * 8);
    for (auto& b : plain) b = static_cast<uint8_t>(rng() % 4 == 0 ? 0 : rng());
    std::vector<uint8_t> fast(plain.size()), slow(plain.size());
    IdeaBlockCipher::processBlocks(z, plain.data(), fast.data(), blocks);
    IdeaBlockCipher::processBlocksScalar(z, plain.data(), slow.data(), blocks);
    ASSERT_EQ(fast, slow) << "trial " << trial;

    // One buffer serves as input and output, so a block written before it was fully read would
    // show here.
    std::vector<uint8_t> inPlace = fast;
    IdeaBlockCipher::processBlocks(dk, inPlace.data(), inPlace.data(), blocks);
    ASSERT_EQ(inPlace, plain) << "trial " << trial;
  }
}
