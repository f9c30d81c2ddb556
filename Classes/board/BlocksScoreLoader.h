#pragma once

#include <string>

#include "config/XmlLoader.h"

class XmlArray;

// "blocksScore.xml": the score of a cascade per number of blocks removed.
class BlocksScoreLoader {
 public:
  static BlocksScoreLoader* shareBlocksScoreLoader();
  // Parses the file again (a new package, tests).
  static void reload();

  // The named list, or none when the file lacks it.
  XmlArray* getList(const std::string& name) const { return loader_.getArrayValue(name); }

 private:
  BlocksScoreLoader();
  XmlLoader loader_;
};
