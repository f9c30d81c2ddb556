#pragma once

#include <string>

namespace engine {

// HMAC with SHA-256 (RFC 2104, FIPS 180-4), as payment providers sign their
// notices to a merchant's server. Returns the 64 lower-case hex digits.
std::string hmacSha256Hex(const std::string& key, const std::string& message);
// The plain SHA-256 digest of `data`, 32 raw bytes.
std::string sha256(const std::string& data);

}  // namespace engine
