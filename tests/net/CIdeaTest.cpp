#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "engine/base/Log.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

namespace {

// Every test leaves the singletons as the shipped settings make them.
class CIdeaTest : public ::testing::Test {
 protected:
  void SetUp() override { restore(); }
  void TearDown() override { restore(); }
  static void restore() {
    DeploySettings::shareDeploySettings()->reload();
    CIdea::getInstance()->reloadDefaultKey();
    CIdea::getInstance()->setDefaultKey();
  }
  CIdea* idea = CIdea::getInstance();
};

std::vector<unsigned char> iota(size_t n, unsigned char first = 1) {
  std::vector<unsigned char> bytes(n);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

}  // namespace

TEST_F(CIdeaTest, DefaultKeyComesFromTheDeploymentSettings) {
  ASSERT_TRUE(idea->hasKey());
  const auto plain = iota(16);
  std::vector<unsigned char> withDefault(16), withOther(16);
  idea->cipher_data(plain.data(), withDefault.data(), 16);

  DeploySettings::shareDeploySettings()->loadFromText(
      R"({"idea_default_key":"000102030405060708090a0b0c0d0e0f"})", "test");
  idea->reloadDefaultKey();
  idea->setDefaultKey();
  idea->cipher_data(plain.data(), withOther.data(), 16);
  EXPECT_NE(withDefault, withOther);
}

TEST_F(CIdeaTest, RoundTripsWholeBlocksWithDefaultAndSessionKeys) {
  for (int useSession = 0; useSession < 2; ++useSession) {
    if (useSession) {
      idea->setClientKey();
      idea->setServerKey(static_cast<int64_t>(0x0123456789ABCDEFLL));
      idea->setKey();
    }
    for (int size : {8, 16, 64, 72, 4096}) {
      const auto plain = iota(static_cast<size_t>(size), static_cast<unsigned char>(size));
      std::vector<unsigned char> sealed(plain.size()), opened(plain.size());
      ASSERT_TRUE(idea->cipher_data(plain.data(), sealed.data(), size));
      EXPECT_NE(sealed, plain);
      ASSERT_TRUE(idea->decipher_data(sealed.data(), opened.data(), size));
      EXPECT_EQ(opened, plain) << "size " << size << " session " << useSession;
    }
  }
}

TEST_F(CIdeaTest, SessionKeyInterleavesHalvesWithFirstByteInvertedAndFoldedIntoLast) {
  const unsigned char c[8] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7};
  const unsigned char s[8] = {0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57};
  unsigned char out[16];
  EXPECT_EQ(CIdea::generateFinalKey(c, 8, s, 8, out), 16);
  const unsigned char expected[16] = {0x3F, 0x50, 0xC1, 0x51, 0xC2, 0x52, 0xC3, 0x53,
                                      0xC4, 0x54, 0xC5, 0x55, 0xC6, 0x56, 0xC7, 0x57 ^ 0xC0};
  EXPECT_EQ(0, std::memcmp(out, expected, 16));

  // Short halves are zero-filled.
  CIdea::generateFinalKey(c, 2, s, 0, out);
  const unsigned char shortExpected[16] = {0x3F, 0, 0xC1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0};
  EXPECT_EQ(0, std::memcmp(out, shortExpected, 16));
}

// setKey must encipher exactly as a cipher keyed with the formula above does.
TEST_F(CIdeaTest, SetKeyUsesTheSessionKeyOfBothHalves) {
  idea->setClientKey();
  const int64_t clientLong = idea->getClientKeyLong();
  unsigned char clientBytes[8];
  for (int i = 0; i < 8; ++i)
    clientBytes[i] = static_cast<unsigned char>(static_cast<uint64_t>(clientLong) >> (8 * i));
  const unsigned char serverBytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  idea->setServerKey(serverBytes, 8);
  idea->setKey();

  unsigned char session[16];
  CIdea::generateFinalKey(clientBytes, 8, serverBytes, 8, session);
  uint16_t words[8], z[52];
  for (int i = 0; i < 8; ++i) words[i] = static_cast<uint16_t>(session[2 * i] << 8 | session[2 * i + 1]);
  CIdea::en_key_idea(words, z);
  const auto plain = iota(8);
  unsigned char expected[8], actual[8];
  IdeaBlockCipher::processBlocksScalar(z, plain.data(), expected, 1);
  idea->cipher_data(plain.data(), actual, 8);
  EXPECT_EQ(0, std::memcmp(expected, actual, 8));
}

TEST_F(CIdeaTest, ServerKeyNumberIsLittleEndian) {
  // The number form and the byte form must key the cipher identically.
  const auto sealWithServer = [&](auto setServer) {
    idea->setServerKey(int64_t{0});
    setServer();
    idea->setKey();
    const auto plain = iota(8);
    std::vector<unsigned char> out(8);
    idea->cipher_data(plain.data(), out.data(), 8);
    return out;
  };
  idea->setClientKey();
  const unsigned char bytes[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x81};
  EXPECT_EQ(sealWithServer([&] { idea->setServerKey(static_cast<int64_t>(0x8123456789ABCDEFULL)); }),
            sealWithServer([&] { idea->setServerKey(bytes, 8); }));
}

TEST_F(CIdeaTest, ClientKeyIsFreshEachTimeAndPairKeyWritesEightBytes) {
  idea->setClientKey();
  const int64_t first = idea->getClientKeyLong();
  idea->setClientKey();
  EXPECT_NE(first, idea->getClientKeyLong());  // 2^-64 chance of a false alarm

  unsigned char buf[9] = {};
  buf[8] = 0xAA;
  EXPECT_EQ(idea->generatePairKey(buf), 8);
  EXPECT_EQ(buf[8], 0xAA);
}

TEST_F(CIdeaTest, AdaptKeyCopiesTruncatesAndZeroFills) {
  const unsigned char src[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  unsigned char dst[8];
  std::memset(dst, 0xFF, 8);
  EXPECT_EQ(CIdea::adaptKey(src, 3, dst, 8), 8);
  EXPECT_EQ(std::vector<unsigned char>(dst, dst + 8), (std::vector<unsigned char>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CIdea::adaptKey(src, 10, dst, 8), 8);
  EXPECT_EQ(std::vector<unsigned char>(dst, dst + 8), (std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(CIdea::adaptKey(nullptr, 10, dst, 8), 8);
  EXPECT_EQ(std::vector<unsigned char>(dst, dst + 8), std::vector<unsigned char>(8, 0));
  dst[0] = 0x77;
  EXPECT_EQ(CIdea::adaptKey(src, 10, dst, 0), 0);
  EXPECT_EQ(CIdea::adaptKey(src, 10, dst, -3), -3);
  EXPECT_EQ(dst[0], 0x77);
}

// Partial blocks: neither buffer is touched beyond the given length.
TEST_F(CIdeaTest, PartialBlocksStayInBounds) {
  const auto plain = iota(16);
  std::vector<unsigned char> sealed(16);
  idea->cipher_data(plain.data(), sealed.data(), 16);

  // Deciphering 13 bytes writes 12: the last byte pair that fits wholly.
  std::vector<unsigned char> opened(16, 0xEE);
  ASSERT_TRUE(idea->decipher_data(sealed.data(), opened.data(), 13));
  EXPECT_EQ(std::vector<unsigned char>(opened.begin(), opened.begin() + 8),
            std::vector<unsigned char>(plain.begin(), plain.begin() + 8));
  for (int i = 12; i < 16; ++i) EXPECT_EQ(opened[i], 0xEE) << i;

  // Enciphering 13 bytes reads and writes 13.
  std::vector<unsigned char> out(16, 0xEE);
  ASSERT_TRUE(idea->cipher_data(plain.data(), out.data(), 13));
  EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 8),
            std::vector<unsigned char>(sealed.begin(), sealed.begin() + 8));
  for (int i = 13; i < 16; ++i) EXPECT_EQ(out[i], 0xEE) << i;
}

TEST_F(CIdeaTest, MissingOrMalformedDefaultKeyRefusesToCipher) {
  for (const char* settings : {"{}", R"({"idea_default_key":"00112233"})",
                               R"({"idea_default_key":"zz0102030405060708090a0b0c0d0e0f"})"}) {
    SCOPED_TRACE(settings);
    engine::LogCapture log;
    DeploySettings::shareDeploySettings()->loadFromText(settings, "test");
    idea->reloadDefaultKey();
    idea->setDefaultKey();
    EXPECT_TRUE(log.contains("idea_default_key"));
    EXPECT_FALSE(idea->hasKey());

    const auto plain = iota(16);
    std::vector<unsigned char> out(16, 0xEE);
    EXPECT_FALSE(idea->cipher_data(plain.data(), out.data(), 16));
    EXPECT_EQ(out, std::vector<unsigned char>(16, 0));  // never the plain text
    EXPECT_FALSE(idea->decipher_data(plain.data(), out.data(), 16));
  }
  // A session key still works without a default key.
  idea->setClientKey();
  idea->setServerKey(int64_t{42});
  idea->setKey();
  EXPECT_TRUE(idea->hasKey());
}
