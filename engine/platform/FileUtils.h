#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds and reads the application's files below the resource root and owns the
// per-user writable folder. Every lookup stays inside those two folders: names
// with ".." components that climb out, or absolute paths elsewhere, are refused
// and logged, because names may come from settings or from the server.
// Main thread only.
class FileUtils {
 public:
  static FileUtils* getInstance();

  // Default: env GAME_RESOURCES, else the build's GAME_RESOURCES_DIR.
  void setResourceRoot(const std::string& dir);
  const std::string& getResourceRoot() const { return resourceRoot_; }

  // Folders relative to the root, searched in order; "" is the root itself.
  // Folders that would leave the root are refused and logged.
  void setSearchPaths(const std::vector<std::string>& relativeDirs);
  void addSearchPath(const std::string& relativeDir);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The full path of an existing regular file, or "" when absent or refused.
  // Relative names are searched in the search paths; absolute names are
  // accepted inside the resource root or the writable folder.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  std::string getStringFromFile(const std::string& name) const;               // "" when absent
  std::vector<unsigned char> getDataFromFile(const std::string& name) const;  // empty when absent

  // Per-user folder ending with '/', created on demand. Default: env
  // GAME_WRITABLE_DIR, else $XDG_DATA_HOME/hexpuzzle/, else ~/.local/share/hexpuzzle/.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& dir);  // "" goes back to the default

  // Replaces the file in one step (temporary file, fsync, rename), so a crash
  // leaves either the old or the new content. Only inside the writable folder.
  bool writeFileAtomically(const std::string& fullPath, const std::string& bytes);

 private:
  FileUtils();
  bool readWhole(const std::string& name, std::string& out) const;
  std::optional<std::string> normalizedSearchPath(const std::string& relativeDir) const;
  static std::string defaultWritablePath();

  std::string resourceRoot_;  // ends with '/'
  std::vector<std::string> searchPaths_;
  mutable std::string writablePath_;  // ends with '/'
  mutable bool writablePathCreated_ = false;
};

}  // namespace engine
