#include "net/CIdea.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "net/DeploySettings.h"

namespace {

constexpr int kBlock = IdeaBlockCipher::kBlockSize;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHexKey(const std::string& text, unsigned char out[CIdea::kKeySize]) {
  if (text.size() != 2 * CIdea::kKeySize) return false;
  for (int i = 0; i < CIdea::kKeySize; ++i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    out[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return true;
}

void keyWords(const unsigned char key[CIdea::kKeySize], uint16_t words[IdeaBlockCipher::kKeyWords]) {
  for (int i = 0; i < IdeaBlockCipher::kKeyWords; ++i)
    words[i] = static_cast<uint16_t>((key[2 * i] << 8) | key[2 * i + 1]);
}

}  // namespace

CIdea* CIdea::getInstance() {
  return engine::Singleton<CIdea>::get([] { return new CIdea(); });
}

CIdea::CIdea() {
  reloadDefaultKey();
  setDefaultKey();
}

void CIdea::reloadDefaultKey() {
  const std::string text = DeploySettings::shareDeploySettings()->getString(kDefaultKeySetting);
  defaultKeyValid_ = parseHexKey(text, defaultKey_);
  if (!defaultKeyValid_) {
    std::memset(defaultKey_, 0, sizeof defaultKey_);
    engine::log(
        "cipher: setting \"%s\" of \"%s\" is missing or not 32 hex digits; "
        "server traffic cannot be enciphered before a session key exists",
        kDefaultKeySetting, DeploySettings::kFileName);
  }
}

void CIdea::setDefaultKey() {
  if (defaultKeyValid_) {
    installKey(defaultKey_);
  } else {
    forgetKey();
  }
}

void CIdea::setClientKey() { generatePairKey(clientKey_); }

int CIdea::generatePairKey(unsigned char* buf) {
  if (!buf) return 0;
  // The client half goes into the session key, so it comes from the system's
  // random source rather than the game's reproducible generator.
  try {
    std::random_device device;
    for (int i = 0; i < kHalfKeySize; i += 4) {
      const unsigned int draw = device();
      for (int j = 0; j < 4 && i + j < kHalfKeySize; ++j)
        buf[i + j] = static_cast<unsigned char>(draw >> (8 * j));
    }
  } catch (...) {
    engine::log("cipher: no system random source; the client key half comes from lrand48");
    for (int i = 0; i < kHalfKeySize; ++i) buf[i] = static_cast<unsigned char>(lrand48() & 0xff);
  }
  return kHalfKeySize;
}

int64_t CIdea::getClientKeyLong() const {
  uint64_t value = 0;
  for (int i = kHalfKeySize - 1; i >= 0; --i) value = (value << 8) | clientKey_[i];
  return static_cast<int64_t>(value);
}

void CIdea::setServerKey(int64_t v) {
  const uint64_t bits = static_cast<uint64_t>(v);
  for (int i = 0; i < kHalfKeySize; ++i) serverKey_[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void CIdea::setServerKey(const unsigned char* data, int len) {
  adaptKey(data, len, serverKey_, kHalfKeySize);
}

void CIdea::setKey() {
  unsigned char session[kKeySize];
  generateFinalKey(clientKey_, kHalfKeySize, serverKey_, kHalfKeySize, session);
  installKey(session);
}

int CIdea::adaptKey(const unsigned char* src, int len, unsigned char* dst, int n) {
  if (n <= 0) return n;
  if (!dst) return 0;
  const int copied = src ? std::clamp(len, 0, n) : 0;
  if (copied > 0) std::memcpy(dst, src, static_cast<size_t>(copied));
  std::memset(dst + copied, 0, static_cast<size_t>(n - copied));
  return n;
}

int CIdea::generateFinalKey(const unsigned char* a, int alen, const unsigned char* b, int blen,
                            unsigned char* out) {
  unsigned char clientHalf[kHalfKeySize];
  unsigned char serverHalf[kHalfKeySize];
  adaptKey(a, alen, clientHalf, kHalfKeySize);
  adaptKey(b, blen, serverHalf, kHalfKeySize);
  for (int i = 0; i < kHalfKeySize; ++i) {
    out[2 * i] = clientHalf[i];
    out[2 * i + 1] = serverHalf[i];
  }
  const unsigned char first = out[0];
  out[0] = static_cast<unsigned char>(~first);
  out[kKeySize - 1] ^= first;
  return kKeySize;
}

void CIdea::installKey(const unsigned char key[kKeySize]) {
  std::memmove(key_, key, kKeySize);
  uint16_t words[IdeaBlockCipher::kKeyWords];
  keyWords(key_, words);
  IdeaBlockCipher::expandKey(words, encryptionKeys_);
  keyValid_ = true;
  decryptionKeysReady_ = false;
}

void CIdea::forgetKey() {
  std::memset(key_, 0, sizeof key_);
  keyValid_ = false;
  decryptionKeysReady_ = false;
}

void CIdea::ensureDecryptionKeys() {
  if (decryptionKeysReady_) return;
  IdeaBlockCipher::invertKey(encryptionKeys_, decryptionKeys_);
  decryptionKeysReady_ = true;
}

bool CIdea::cipher_data(const unsigned char* src, unsigned char* dst, int size) {
  if (size <= 0 || !src || !dst) return true;
  if (!keyValid_) {
    std::memset(dst, 0, static_cast<size_t>(size));
    engine::log("cipher: no key in force (see \"%s\" in \"%s\"); %d bytes not enciphered", kDefaultKeySetting,
                DeploySettings::kFileName, size);
    return false;
  }
  const int whole = size / kBlock;
  IdeaBlockCipher::processBlocks(encryptionKeys_, src, dst, static_cast<size_t>(whole));
  const int rest = size - whole * kBlock;
  if (rest > 0) {
    engine::log("cipher: %d bytes is not a whole number of blocks; the last block is cut", size);
    unsigned char block[kBlock] = {};
    std::memcpy(block, src + whole * kBlock, static_cast<size_t>(rest));
    IdeaBlockCipher::processBlocksScalar(encryptionKeys_, block, block, 1);
    std::memcpy(dst + whole * kBlock, block, static_cast<size_t>(rest));
  }
  return true;
}

bool CIdea::decipher_data(const unsigned char* src, unsigned char* dst, int len) {
  if (len <= 0 || !src || !dst) return true;
  if (!keyValid_) {
    engine::log("cipher: no key in force (see \"%s\" in \"%s\"); %d bytes not deciphered", kDefaultKeySetting,
                DeploySettings::kFileName, len);
    return false;
  }
  ensureDecryptionKeys();
  const int whole = len / kBlock;
  IdeaBlockCipher::processBlocks(decryptionKeys_, src, dst, static_cast<size_t>(whole));
  const int rest = len - whole * kBlock;
  if (rest > 0) {
    // Read as if completed with zeros; keep only the whole words inside len.
    unsigned char block[kBlock] = {};
    std::memcpy(block, src + whole * kBlock, static_cast<size_t>(rest));
    IdeaBlockCipher::processBlocksScalar(decryptionKeys_, block, block, 1);
    std::memcpy(dst + whole * kBlock, block, static_cast<size_t>(rest & ~1));
  }
  return true;
}

void CIdea::en_key_idea(const uint16_t userkey[8], uint16_t Z[52]) { IdeaBlockCipher::expandKey(userkey, Z); }

void CIdea::de_key_idea(const uint16_t Z[52], uint16_t DK[52]) { IdeaBlockCipher::invertKey(Z, DK); }

void CIdea::cipher_idea(const uint16_t in[4], uint16_t out[4], const uint16_t Z[52]) {
  IdeaBlockCipher::cipherBlock(in, out, Z);
}
