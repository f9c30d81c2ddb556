/*
 * Turns protobuf messages into enciphered bodies and back. seal serializes, pads with spaces to
 * whole blocks and enciphers; open deciphers, drops the padding and parses. The padding count is
 * kept apart from the body, and paddingFromHeaders reads it from a header block. open logs an odd
 * size or an impossible count and carries on, whereas unseal rejects both and also checks the
 * padding bytes.
 */
#include "net/MessageEnvelope.h"

#include <cstdint>
#include <cstring>

#include "net/ProtocolLog.h"

namespace {
constexpr std::size_t kBlock = IdeaBlockCipher::kBlockSize;
const char* const kPaddingHeader = "coversize: ";
}  // namespace

MessageEnvelope::Sealed MessageEnvelope::seal(const google::protobuf::MessageLite& message,
                                              const IdeaKey& key) {
  Sealed sealed;
  if (!message.IsInitialized())
    ProtocolLog::write("%s lacks required fields; sent as it is", message.GetTypeName().c_str());
  std::string bytes;
  // The partial form skips the check for required fields, in line with sending the message as it
  // is.
  message.SerializePartialToString(&bytes);
  const std::size_t length = bytes.size();
  // Rounds up to whole blocks: 13 bytes become 16 with padding 3, while 16 and 0 stay as they are
  // with padding 0.
  const std::size_t padded = (length + kBlock - 1) / kBlock * kBlock;
  bytes.resize(padded, ' ');
  sealed.padding = static_cast<int>(padded - length);
  sealed.body.resize(padded);
  sealed.enciphered =
      key.encipher(reinterpret_cast<const unsigned char*>(bytes.data()),
                   reinterpret_cast<unsigned char*>(sealed.body.data()), static_cast<int>(padded));
  // encipher reports success for an empty body without looking at the key, so the flag is taken
  // from the key here.
  if (padded == 0) sealed.enciphered = key.valid();
  return sealed;
}

bool MessageEnvelope::open(const char* body, std::size_t size, int padding,
                           google::protobuf::MessageLite& message, const IdeaKey& key) {
  // decipher and the parser take int lengths, which a larger size would overflow.
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    ProtocolLog::write("answer of %zu bytes is too large to decipher", size);
    return false;
  }
  // A count above size would make the unsigned subtraction for kept wrap round.
  if (padding < 0 || static_cast<std::size_t>(padding) > size) {
    ProtocolLog::write("padding count %d exceeds the %zu-byte answer; taken as 0", padding, size);
    padding = 0;
  }
  if (size % kBlock != 0)
    ProtocolLog::write("answer of %zu bytes is not a whole number of cipher blocks", size);
  // Zero-filled, since deciphering a partial block leaves its odd last byte unwritten.
  std::vector<unsigned char> plain(size, 0);
  if (size > 0 &&
      !key.decipher(reinterpret_cast<const unsigned char*>(body), plain.data(), static_cast<int>(size))) {
    ProtocolLog::write("cipher: no key in force; %zu bytes not deciphered", size);
    return false;
  }
  const std::size_t kept = size - static_cast<std::size_t>(padding);
  // Missing required fields are accepted; malformed bytes are not.
  if (!message.ParsePartialFromArray(plain.data(), static_cast<int>(kept))) {
    ProtocolLog::write("answer does not parse as %s", message.GetTypeName().c_str());
    return false;
  }
  return true;
}

bool MessageEnvelope::unseal(const char* body, std::size_t size, int padding, const IdeaKey& key,
                             std::string& plain) {
  plain.clear();
  // With the key and size checked here, the result of decipher needs no test below.
  if (!key.valid() || size % kBlock != 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
  // Padding to whole blocks adds 0 to 7 bytes, so 8 or more is refused.
  if (padding < 0 || padding >= static_cast<int>(kBlock) || static_cast<std::size_t>(padding) > size)
    return false;
  if (size == 0) return padding == 0;
  plain.resize(size);
  key.decipher(reinterpret_cast<const unsigned char*>(body), reinterpret_cast<unsigned char*>(&plain[0]),
               static_cast<int>(size));
  // For 16 bytes with padding 3, bytes 13 to 15 must be spaces.
  for (std::size_t i = size - static_cast<std::size_t>(padding); i < size; ++i)
    if (plain[i] != ' ') return false;
  plain.resize(size - static_cast<std::size_t>(padding));
  return true;
}

int MessageEnvelope::paddingFromHeaders(const std::string& headerBlock) {
  const std::size_t at = headerBlock.find(kPaddingHeader);
  if (at == std::string::npos) return 0;
  const std::size_t digit = at + std::strlen(kPaddingHeader);
  if (digit >= headerBlock.size() || headerBlock[digit] < '0' || headerBlock[digit] > '9') {
    ProtocolLog::write("\"coversize: \" header without a digit; padding taken as 0");
    return 0;
  }
  // One digit is enough for the counts 0 to 7 that padding to 8-byte blocks can give.
  return headerBlock[digit] - '0';
}
