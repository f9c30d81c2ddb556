/*
 * Keeps a 16-byte key with both its schedules and runs byte buffers through IdeaBlockCipher, whole
 * blocks in bulk and a cut last block through a zero-filled scratch block. A key has to be set
 * before it can process data, and clear makes it empty again. The static helpers produce key bytes
 * from hex text or from two 8-byte halves; they touch no key object, so their output still has to
 * go through set.
 */
#include "net/IdeaKey.h"

#include <algorithm>
#include <cstring>

#include "net/ProtocolLog.h"

namespace {

constexpr int kBlock = IdeaBlockCipher::kBlockSize;

// -1 marks a character that is no hex digit; fromHex tests for it.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void IdeaKey::set(const unsigned char bytes[kSize]) {
  // memmove allows the source to be this key's own bytes().
  std::memmove(bytes_, bytes, kSize);
  uint16_t words[IdeaBlockCipher::kKeyWords];
  for (int i = 0; i < IdeaBlockCipher::kKeyWords; ++i)
    words[i] = static_cast<uint16_t>((bytes_[2 * i] << 8) | bytes_[2 * i + 1]);
  IdeaBlockCipher::expandKey(words, encryption_);
  // Derived from encryption_, so expandKey has to run first.
  IdeaBlockCipher::invertKey(encryption_, decryption_);
  valid_ = true;
}

void IdeaKey::clear() {
  std::memset(bytes_, 0, sizeof bytes_);
  std::memset(encryption_, 0, sizeof encryption_);
  std::memset(decryption_, 0, sizeof decryption_);
  valid_ = false;
}

bool IdeaKey::encipher(const unsigned char* src, unsigned char* dst, int size) const {
  // Nothing to process counts as success even without a key, so a caller with an empty body has to
  // ask valid() itself.
  if (size <= 0 || !src || !dst) return true;
  if (!valid_) {
    std::memset(dst, 0, static_cast<size_t>(size));
    return false;
  }
  // For size 20, whole is 2 and rest is 4: bytes 16 to 19 are completed with four zeros, and four
  // of the eight resulting bytes are kept.
  const int whole = size / kBlock;
  IdeaBlockCipher::processBlocks(encryption_, src, dst, static_cast<size_t>(whole));
  const int rest = size - whole * kBlock;
  if (rest > 0) {
    ProtocolLog::write("cipher: %d bytes is not a whole number of blocks; the last block is cut", size);
    unsigned char block[kBlock] = {};
    std::memcpy(block, src + whole * kBlock, static_cast<size_t>(rest));
    IdeaBlockCipher::processBlocksScalar(encryption_, block, block, 1);
    std::memcpy(dst + whole * kBlock, block, static_cast<size_t>(rest));
  }
  return true;
}

bool IdeaKey::decipher(const unsigned char* src, unsigned char* dst, int len) const {
  if (len <= 0 || !src || !dst) return true;
  if (!valid_) return false;
  const int whole = len / kBlock;
  IdeaBlockCipher::processBlocks(decryption_, src, dst, static_cast<size_t>(whole));
  const int rest = len - whole * kBlock;
  if (rest > 0) {
    // Read as if completed with zeros; keep only the whole words inside len.
    unsigned char block[kBlock] = {};
    std::memcpy(block, src + whole * kBlock, static_cast<size_t>(rest));
    IdeaBlockCipher::processBlocksScalar(decryption_, block, block, 1);
    // Clearing the lowest bit rounds down to whole words: a rest of 5 writes 4 bytes and leaves
    // the fifth in dst untouched.
    std::memcpy(dst + whole * kBlock, block, static_cast<size_t>(rest & ~1));
  }
  return true;
}

bool IdeaKey::fromHex(const std::string& text, unsigned char out[kSize]) {
  if (text.size() != 2 * kSize) return false;
  // Parsed aside, so that a bad digit near the end leaves out unchanged.
  unsigned char parsed[kSize];
  for (int i = 0; i < kSize; ++i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    parsed[i] = static_cast<unsigned char>(high * 16 + low);
  }
  std::memcpy(out, parsed, kSize);
  return true;
}

std::string IdeaKey::toHex(const unsigned char bytes[kSize]) {
  static const char* const digits = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < kSize; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

int IdeaKey::adaptKey(const unsigned char* src, int len, unsigned char* dst, int n) {
  if (n <= 0) return n;
  if (!dst) return 0;
  // A negative len counts as 0 and one above n is cut. The early return for n <= 0 keeps the clamp
  // bounds in order.
  const int copied = src ? std::clamp(len, 0, n) : 0;
  if (copied > 0) std::memcpy(dst, src, static_cast<size_t>(copied));
  std::memset(dst + copied, 0, static_cast<size_t>(n - copied));
  return n;
}

int IdeaKey::generateFinalKey(const unsigned char* a, int alen, const unsigned char* b, int blen,
                              unsigned char* out) {
  unsigned char clientHalf[kHalfSize];
  unsigned char serverHalf[kHalfSize];
  // Short halves are filled up with zeros and long ones cut to 8 bytes. Working on copies also
  // lets out overlap a or b.
  adaptKey(a, alen, clientHalf, kHalfSize);
  adaptKey(b, blen, serverHalf, kHalfSize);
  for (int i = 0; i < kHalfSize; ++i) {
    out[2 * i] = clientHalf[i];
    out[2 * i + 1] = serverHalf[i];
  }
  // Saved before the inversion, as the last byte needs the original value. With a first client
  // byte 0x01 and a last server byte 0x10, out starts with 0xFE and ends with 0x11.
  const unsigned char first = out[0];
  out[0] = static_cast<unsigned char>(~first);
  out[kSize - 1] ^= first;
  return kSize;
}

void IdeaKey::halfBytes(int64_t half, unsigned char out[kHalfSize]) {
  // The conversion keeps the bit pattern of negative numbers: -1 gives eight 0xFF bytes, and
  // 0x0102 gives 02 01 and six zeros.
  const uint64_t bits = static_cast<uint64_t>(half);
  for (int i = 0; i < kHalfSize; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void IdeaKey::sessionKey(int64_t clientHalf, int64_t serverHalf, unsigned char out[kSize]) {
  unsigned char client[kHalfSize];
  unsigned char server[kHalfSize];
  halfBytes(clientHalf, client);
  halfBytes(serverHalf, server);
  generateFinalKey(client, kHalfSize, server, kHalfSize, out);
}
