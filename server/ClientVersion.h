#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A client's dotted version number ("1.0.12"), compared part by part as
// numbers, so that 1.0.10 is newer than 1.0.9; missing parts count as 0
// (1.1 is 1.1.0).
class ClientVersion {
 public:
  // Nothing for a text that is not dot-separated numbers.
  static std::optional<ClientVersion> parse(const std::string& text);
  // Whether a client reporting `reported` is older than `newest`. A report
  // that cannot be read counts as older: such a client is told of the release.
  static bool isOlder(const std::string& reported, const ClientVersion& newest);

  bool operator<(const ClientVersion& other) const { return parts_ < other.parts_; }
  bool operator==(const ClientVersion& other) const { return parts_ == other.parts_; }

 private:
  std::vector<uint32_t> parts_;  // without trailing zeros
};
