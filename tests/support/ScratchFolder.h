#pragma once

#include <string>

#include "TempDir.h"
#include "engine/platform/FileUtils.h"

// A fresh folder that is the writable folder while the object lives, so
// tests can place files the engine's file access accepts, and stored
// settings start empty.
class ScratchFolder : public TempDir {
 public:
  ScratchFolder() : previous_(engine::FileUtils::getInstance()->getWritablePath()) {
    engine::FileUtils::getInstance()->setWritablePath(path());
  }
  ~ScratchFolder() { engine::FileUtils::getInstance()->setWritablePath(previous_); }

 private:
  std::string previous_;
};
