#include "board/BlocksScoreLoader.h"

namespace {
const char* const kFile = "blocksScore.xml";
}

BlocksScoreLoader::BlocksScoreLoader() : loader_(kFile) {}

BlocksScoreLoader* BlocksScoreLoader::shareBlocksScoreLoader() {
  static BlocksScoreLoader* instance = new BlocksScoreLoader();
  return instance;
}

void BlocksScoreLoader::reload() { shareBlocksScoreLoader()->loader_.parse(kFile); }
