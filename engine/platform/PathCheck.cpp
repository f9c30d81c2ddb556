#include "engine/platform/PathCheck.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path PathCheck::normalizedFolder(const std::string& dir) {
  std::error_code ec;
  fs::path absolute = fs::absolute(fs::path(dir.empty() ? "." : dir), ec);
  if (ec) absolute = fs::path(dir);
  fs::path normal = absolute.lexically_normal();
  // "a/b/" normalises to "a/b/" whose last element is empty; drop it so that
  // component-wise comparison sees the folder itself.
  if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path()) {
    normal = normal.parent_path();
  }
  return normal;
}

bool PathCheck::isInside(const fs::path& folder, const fs::path& candidate) {
  auto f = folder.begin();
  auto c = candidate.begin();
  for (; f != folder.end(); ++f, ++c) {
    if (c == candidate.end() || *f != *c) return false;
  }
  // Strictly below: a real component must follow the folder ("dir/" alone is the folder itself).
  for (; c != candidate.end(); ++c) {
    if (!c->empty() && *c != "." && *c != "..") return true;
  }
  return false;
}

}  // namespace engine
