#pragma once

#include <cstdint>
#include <string>

#include "net/IdeaBlockCipher.h"

// One IDEA key with its encryption and decryption schedules, ready to process
// bodies in electronic code book mode. A default-constructed key is empty and
// refuses to run. Immutable once set, so one key may serve several threads.
class IdeaKey {
 public:
  static constexpr int kSize = 16;
  static constexpr int kHalfSize = 8;

  IdeaKey() = default;
  explicit IdeaKey(const unsigned char bytes[kSize]) { set(bytes); }

  void set(const unsigned char bytes[kSize]);
  void clear();
  bool valid() const { return valid_; }
  const unsigned char* bytes() const { return bytes_; }

  // ECB over `size` bytes. A trailing partial block is read as if completed with
  // zeros and only its bytes within `size` are written. Without a key: false,
  // and `dst` is zero-filled (never the plain text).
  bool encipher(const unsigned char* src, unsigned char* dst, int size) const;
  // ECB over `len` bytes; of a trailing partial block only the byte pairs wholly
  // inside `len` are written. Without a key: false, nothing written.
  bool decipher(const unsigned char* src, unsigned char* dst, int len) const;

  // 32 hex digits to 16 bytes; false (out untouched) for anything else.
  static bool fromHex(const std::string& text, unsigned char out[kSize]);
  static std::string toHex(const unsigned char bytes[kSize]);

  // Copies min(len, n) bytes of src (none when src is null) and zero-fills the
  // rest of the n bytes of dst; returns n (writing nothing when n <= 0).
  static int adaptKey(const unsigned char* src, int len, unsigned char* dst, int n);
  // out (16 bytes) <- the halves interleaved, client byte first, with the first
  // byte inverted and the last one XORed with the first client byte; returns 16.
  static int generateFinalKey(const unsigned char* a, int alen, const unsigned char* b, int blen,
                              unsigned char* out);
  // The session key of two halves carried as little-endian 64-bit numbers.
  static void sessionKey(int64_t clientHalf, int64_t serverHalf, unsigned char out[kSize]);
  // The 8 bytes of a half, byte 0 the least significant.
  static void halfBytes(int64_t half, unsigned char out[kHalfSize]);

 private:
  unsigned char bytes_[kSize] = {};
  bool valid_ = false;
  uint16_t encryption_[IdeaBlockCipher::kSubkeyCount] = {};
  uint16_t decryption_[IdeaBlockCipher::kSubkeyCount] = {};
};
