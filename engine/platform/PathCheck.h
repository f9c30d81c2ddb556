#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Lexical path containment. Names coming from settings or from a server must
// never reach outside the folders the engine hands out, so every lookup is
// normalised first and then compared component by component with its folder.
class PathCheck {
 public:
  // Absolute, lexically normal, without a trailing separator.
  static std::filesystem::path normalizedFolder(const std::string& dir);

  // `candidate` must be absolute and lexically normal; true when it names
  // something strictly below `folder` (a normalizedFolder result).
  static bool isInside(const std::filesystem::path& folder, const std::filesystem::path& candidate);

  // NUL bytes would let the C library see a different path from the one checked.
  static bool hasEmbeddedNul(const std::string& name) { return name.find('\0') != std::string::npos; }
};

}  // namespace engine
