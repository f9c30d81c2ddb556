#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/PathCheck.h"

#ifndef GAME_RESOURCES_DIR
#define GAME_RESOURCES_DIR "Resources"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string folderString(const std::string& dir) {
  return withTrailingSlash(PathCheck::normalizedFolder(dir).string());
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool writeAll(int fd, const std::string& bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder entry itself reached the disk.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  return Singleton<FileUtils>::get([] { return new FileUtils(); });
}

FileUtils::FileUtils() {
  const char* env = std::getenv("GAME_RESOURCES");
  setResourceRoot(env && *env ? env : GAME_RESOURCES_DIR);
  searchPaths_ = {""};
}

void FileUtils::setResourceRoot(const std::string& dir) { resourceRoot_ = folderString(dir); }

std::optional<std::string> FileUtils::normalizedSearchPath(const std::string& relativeDir) const {
  if (relativeDir.empty()) return std::string();
  fs::path root = PathCheck::normalizedFolder(resourceRoot_);
  fs::path candidate = (root / relativeDir).lexically_normal();
  if (fs::path(relativeDir).is_absolute() || PathCheck::hasEmbeddedNul(relativeDir) ||
      (candidate != root && !PathCheck::isInside(root, candidate))) {
    log("FileUtils: refused search path outside the resource folder: %s", relativeDir.c_str());
    return std::nullopt;
  }
  candidate = PathCheck::normalizedFolder(candidate.string());
  if (candidate == root) return std::string();
  return withTrailingSlash(candidate.lexically_relative(root).string());
}

void FileUtils::setSearchPaths(const std::vector<std::string>& relativeDirs) {
  searchPaths_.clear();
  for (const auto& dir : relativeDirs) addSearchPath(dir);
}

void FileUtils::addSearchPath(const std::string& relativeDir) {
  if (auto normalized = normalizedSearchPath(relativeDir)) searchPaths_.push_back(*normalized);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return "";
  if (PathCheck::hasEmbeddedNul(name)) {
    log("FileUtils: refused file name with a NUL byte");
    return "";
  }
  fs::path root = PathCheck::normalizedFolder(resourceRoot_);
  fs::path asGiven(name);
  if (asGiven.is_absolute()) {
    fs::path normal = asGiven.lexically_normal();
    fs::path writable = PathCheck::normalizedFolder(getWritablePath());
    if (!PathCheck::isInside(root, normal) && !PathCheck::isInside(writable, normal)) {
      log("FileUtils: refused path outside the resource and writable folders: %s", name.c_str());
      return "";
    }
    return isRegularFile(normal) ? normal.string() : "";
  }
  bool refused = false;
  for (const auto& searchPath : searchPaths_) {
    fs::path candidate = (root / searchPath / asGiven).lexically_normal();
    if (!PathCheck::isInside(root, candidate)) {
      refused = true;
      continue;
    }
    if (isRegularFile(candidate)) return candidate.string();
  }
  if (refused) log("FileUtils: refused path outside the resource folder: %s", name.c_str());
  return "";
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::readWhole(const std::string& name, std::string& out) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log("FileUtils: cannot open %s", path.c_str());
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    log("FileUtils: read error in %s", path.c_str());
    out.clear();
    return false;
  }
  return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::string bytes;
  readWhole(name, bytes);
  return bytes;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
  std::string bytes;
  if (!readWhole(name, bytes)) return {};
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string FileUtils::defaultWritablePath() {
  const char* override = std::getenv("GAME_WRITABLE_DIR");
  if (override && *override) return override;
  // XDG asks to ignore relative values of XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/hexpuzzle/";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (home && *home) return std::string(home) + "/.local/share/hexpuzzle/";
  log("FileUtils: no home folder; keeping data in the current folder");
  return "./hexpuzzle/";
}

std::string FileUtils::getWritablePath() const {
  if (writablePath_.empty()) writablePath_ = folderString(defaultWritablePath());
  if (!writablePathCreated_) {
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    if (ec) {
      log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(), ec.message().c_str());
    } else {
      writablePathCreated_ = true;
    }
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) {
  writablePath_ = dir.empty() ? std::string() : folderString(dir);
  writablePathCreated_ = false;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const std::string& bytes) {
  fs::path writable = PathCheck::normalizedFolder(getWritablePath());
  fs::path target = fs::path(fullPath).lexically_normal();
  if (PathCheck::hasEmbeddedNul(fullPath) || !target.is_absolute() ||
      !PathCheck::isInside(writable, target) || !target.has_filename()) {
    log("FileUtils: refused to write outside the writable folder: %s", fullPath.c_str());
    return false;
  }
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);

  std::string temp = target.string() + ".tmp.XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    log("FileUtils: cannot create a temporary file for %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log("FileUtils: could not write %s: %s", fullPath.c_str(), std::strerror(savedErrno));
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

}  // namespace engine
