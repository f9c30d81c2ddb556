#include "game/GameData.h"

#include <algorithm>

#include "app/Utils.h"
#include "board/BlocksScoreLoader.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"

GameData::GameData() { loadBlockScores(); }

GameData* GameData::shareData() {
  static GameData* instance = new GameData();
  return instance;
}

void GameData::init() {
  specialFlag_ = false;
  gold_ = 0;
  baseScore_ = 0;
  if (!blockScoresLoaded_) loadBlockScores();
}

void GameData::loadBlockScores() {
  blockScores_.clear();
  XmlArray* scores = BlocksScoreLoader::shareBlocksScoreLoader()->getList("scores");
  if (!scores || scores->empty()) {
    engine::log("GameData: no \"scores\" list in blocksScore.xml; cascades score 0");
    return;
  }
  for (std::size_t i = 0; i < scores->size(); ++i) blockScores_.push_back(scores->getInt(i));
  blockScoresLoaded_ = true;
}

int GameData::calculateBlockScore(int blocks) const {
  if (blockScores_.empty() || blocks < 1) return 0;
  const int last = static_cast<int>(blockScores_.size());
  return blockScores_[std::min(blocks, last) - 1];
}

float GameData::calculateComboFactor(int comboIndex) const {
  float factor = comboIndex <= 0 ? 1.0f : 1.1f + 0.05f * static_cast<float>(comboIndex - 1);
  engine::log("%f", factor);
  return factor;
}

int GameData::calculateScore(int blocks, int comboIndex) const {
  return static_cast<int>(
      Utils::round(static_cast<double>(calculateBlockScore(blocks)) * calculateComboFactor(comboIndex)));
}

void GameData::addUsedBlocks(int type) {
  for (UsedBlock& used : usedBlocks_) {
    if (used.type == type) {
      ++used.count;
      return;
    }
  }
  usedBlocks_.push_back({type, 1});
}
