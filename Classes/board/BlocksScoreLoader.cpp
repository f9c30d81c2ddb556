/*
 * Gives the cascade scores through one shared loader; reload parses into that same loader instead
 * of building a new instance.
 */
#include "board/BlocksScoreLoader.h"

#include "engine/base/Singleton.h"

namespace {
const char* const kFile = "blocksScore.xml";
}

BlocksScoreLoader::BlocksScoreLoader() : loader_(kFile) {}

BlocksScoreLoader* BlocksScoreLoader::shareBlocksScoreLoader() {
  return engine::Singleton<BlocksScoreLoader>::get([] { return new BlocksScoreLoader(); });
}

void BlocksScoreLoader::reload() { shareBlocksScoreLoader()->loader_.parse(kFile); }
