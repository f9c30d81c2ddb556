#pragma once

#include <cstdint>

#include "net/IdeaBlockCipher.h"
#include "net/IdeaKey.h"

// Holds the IDEA key in force for all server traffic and enciphers and deciphers
// bodies with it. Before login the key is the deployment's default key (the value
// the server also uses then); the login answer brings the server's half of a
// session key, which, merged with the client's half, is used from then on.
//
// Key values are never logged. Without a usable default key (missing or malformed
// setting) and before any session key, the cipher refuses to run rather than fall
// back to a built-in key.
class CIdea {
 public:
  static constexpr int kHalfKeySize = 8;
  static constexpr int kKeySize = 16;
  static constexpr const char* kDefaultKeySetting = "idea_default_key";

  static CIdea* getInstance();

  // key <- the default key of the deployment settings.
  void setDefaultKey();
  // Re-reads the default key setting (after the deployment settings changed).
  void reloadDefaultKey();

  // Client half <- 8 fresh random bytes.
  void setClientKey();
  // Writes 8 random bytes to buf; returns how many.
  int generatePairKey(unsigned char* buf);
  // The client half read as a little-endian 64-bit number (byte 0 least significant).
  int64_t getClientKeyLong() const;

  // Server half byte i <- bits 8i..8i+7 of v.
  void setServerKey(int64_t v);
  void setServerKey(const unsigned char* data, int len);

  // key <- the session key built from the client and the server halves.
  void setKey();

  // Copies min(len, n) bytes of src (none when src is null) and zero-fills the rest
  // of the n bytes of dst; returns n (writing nothing when n <= 0).
  static int adaptKey(const unsigned char* src, int len, unsigned char* dst, int n);
  // out (16 bytes) <- the halves interleaved, client byte first, with the first
  // byte inverted and the last one XORed with the first client byte; returns 16.
  static int generateFinalKey(const unsigned char* a, int alen, const unsigned char* b, int blen,
                              unsigned char* out);

  // ECB over `size` bytes. Callers pass whole blocks; a trailing partial block is
  // read as if completed with zeros and only its first bytes within `size` are
  // written, so neither buffer is touched beyond `size`. Returns false (and writes
  // zeros, never the plain text) when no key is available.
  bool cipher_data(const unsigned char* src, unsigned char* dst, int size);
  // ECB over `len` bytes. Of a trailing partial block only the byte pairs wholly
  // inside `len` are written. Returns false (and writes nothing) without a key.
  bool decipher_data(const unsigned char* src, unsigned char* dst, int len);

  // Whether a key is in force (a valid default key or a session key).
  bool hasKey() const { return key_.valid(); }
  // The key in force, for the message envelope.
  const IdeaKey& keyInForce() const { return key_; }

  // The cipher primitives over 16-bit words.
  static void en_key_idea(const uint16_t userkey[8], uint16_t Z[52]);
  static void de_key_idea(const uint16_t Z[52], uint16_t DK[52]);
  static void cipher_idea(const uint16_t in[4], uint16_t out[4], const uint16_t Z[52]);
  static uint16_t mul(uint16_t a, uint16_t b) { return IdeaBlockCipher::mul(a, b); }
  static uint16_t inv(uint16_t x) { return IdeaBlockCipher::inv(x); }
  static uint16_t lum(uint16_t x) { return IdeaBlockCipher::inv(x); }

 private:
  CIdea();

  unsigned char clientKey_[kHalfKeySize] = {};
  unsigned char serverKey_[kHalfKeySize] = {};

  unsigned char defaultKey_[kKeySize] = {};
  bool defaultKeyValid_ = false;

  IdeaKey key_;
};
