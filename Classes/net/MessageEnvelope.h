#pragma once

#include <google/protobuf/message_lite.h>

#include <cstddef>
#include <string>
#include <vector>

#include "net/IdeaKey.h"

// The body format of all server traffic: one serialised message, padded with
// spaces to whole cipher blocks and enciphered with the key in force. The
// padding count travels beside the body in a header. Shared by the game and the
// server.
class MessageEnvelope {
 public:
  struct Sealed {
    std::vector<char> body;  // a multiple of the cipher block size
    int padding = 0;         // spaces added after the message, 0 to 7
    bool enciphered = true;  // false when no key was in force (the body is then zeros)
  };

  static Sealed seal(const google::protobuf::MessageLite& message, const IdeaKey& key);

  // Deciphers `size` bytes, drops `padding` trailing bytes and parses the rest
  // into `message`. A padding count beyond the body is taken as 0. Fields absent
  // from the bytes keep their defaults; false when the bytes do not parse (the
  // message then holds what could be read) or no key was in force.
  static bool open(const char* body, std::size_t size, int padding, google::protobuf::MessageLite& message,
                   const IdeaKey& key);

  // The deciphered bytes of a body with the padding removed, for a reader that
  // checks them strictly: false when the key is missing, the body is not whole
  // blocks, the padding count is not 0 to 7 or the padding is not all spaces.
  static bool unseal(const char* body, std::size_t size, int padding, const IdeaKey& key, std::string& plain);

  // The padding count from a response header block: the digit right after
  // "coversize: ", or 0 when that header is absent or not followed by a digit.
  static int paddingFromHeaders(const std::string& headerBlock);
};
