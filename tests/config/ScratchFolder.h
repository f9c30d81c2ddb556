#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"

// A fresh folder below /tmp that is the writable folder while the object
// lives, so tests can place files the engine's file access accepts, and
// stored settings start empty.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(engine::FileUtils::getInstance()->getWritablePath()) {
    char pattern[] = "/tmp/config_tests.XXXXXX";
    const char* made = ::mkdtemp(pattern);
    path_ = made ? std::string(made) + "/" : std::string("/tmp/");
    engine::FileUtils::getInstance()->setWritablePath(path_);
  }
  ~ScratchFolder() {
    engine::FileUtils::getInstance()->setWritablePath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

  // Writes the file and returns its full path.
  std::string write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path full = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
  }

 private:
  std::string previous_;
  std::string path_;
};
