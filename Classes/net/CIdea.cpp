/*
 * Holds the key that enciphers and deciphers server traffic, and passes the cipher work to IdeaKey
 * and IdeaBlockCipher. The constructor starts with the default key from the settings. For a
 * session key, both halves must be in place, through setClientKey() and setServerKey(), before
 * setKey() joins them; setting a half alone leaves the key in force unchanged.
 */
#include "net/CIdea.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "net/DeploySettings.h"
#include "net/ProtocolLog.h"

CIdea* CIdea::getInstance() {
  return engine::Singleton<CIdea>::get([] { return new CIdea(); });
}

CIdea::CIdea() {
  // The shared protocol code reports through the engine's log in the game.
  ProtocolLog::setSink([](const std::string& line) { engine::log("%s", line.c_str()); });
  // Loaded first, because setDefaultKey() relies on the validity flag set here.
  reloadDefaultKey();
  setDefaultKey();
}

// Changes only the stored default; the key in force stays until setDefaultKey() is called.
void CIdea::reloadDefaultKey() {
  const std::string text = DeploySettings::shareDeploySettings()->getString(kDefaultKeySetting);
  defaultKeyValid_ = IdeaKey::fromHex(text, defaultKey_);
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
    key_.set(defaultKey_);
  } else {
    // Without a valid default the key is cleared, so a former session key does not stay in force
    // and cipher_data() returns false.
    key_.clear();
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
      // Each draw yields four bytes, lowest first: 0x04030201 fills 1, 2, 3, 4. The bound on i + j
      // guards a half size that is not a multiple of four.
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
  // Byte 0 ends up lowest: bytes 1, 2 and then zeros give 0x0201, or 513. A high top bit makes the
  // result negative.
  for (int i = kHalfKeySize - 1; i >= 0; --i) value = (value << 8) | clientKey_[i];
  return static_cast<int64_t>(value);
}

void CIdea::setServerKey(int64_t v) { IdeaKey::halfBytes(v, serverKey_); }

void CIdea::setServerKey(const unsigned char* data, int len) {
  adaptKey(data, len, serverKey_, kHalfKeySize);
}

void CIdea::setKey() {
  unsigned char session[kKeySize];
  generateFinalKey(clientKey_, kHalfKeySize, serverKey_, kHalfKeySize, session);
  key_.set(session);
}

int CIdea::adaptKey(const unsigned char* src, int len, unsigned char* dst, int n) {
  return IdeaKey::adaptKey(src, len, dst, n);
}

int CIdea::generateFinalKey(const unsigned char* a, int alen, const unsigned char* b, int blen,
                            unsigned char* out) {
  return IdeaKey::generateFinalKey(a, alen, b, blen, out);
}

bool CIdea::cipher_data(const unsigned char* src, unsigned char* dst, int size) {
  // Empty or null input counts as success and leaves dst unwritten.
  if (size <= 0 || !src || !dst) return true;
  if (!key_.encipher(src, dst, size)) {
    engine::log("cipher: no key in force (see \"%s\" in \"%s\"); %d bytes not enciphered", kDefaultKeySetting,
                DeploySettings::kFileName, size);
    return false;
  }
  return true;
}

bool CIdea::decipher_data(const unsigned char* src, unsigned char* dst, int len) {
  if (len <= 0 || !src || !dst) return true;
  if (!key_.decipher(src, dst, len)) {
    engine::log("cipher: no key in force (see \"%s\" in \"%s\"); %d bytes not deciphered", kDefaultKeySetting,
                DeploySettings::kFileName, len);
    return false;
  }
  return true;
}

void CIdea::en_key_idea(const uint16_t userkey[8], uint16_t Z[52]) { IdeaBlockCipher::expandKey(userkey, Z); }

// IDEA deciphers with the same block routine as it enciphers, given this inverted set of 52
// subkeys.
void CIdea::de_key_idea(const uint16_t Z[52], uint16_t DK[52]) { IdeaBlockCipher::invertKey(Z, DK); }

void CIdea::cipher_idea(const uint16_t in[4], uint16_t out[4], const uint16_t Z[52]) {
  IdeaBlockCipher::cipherBlock(in, out, Z);
}
