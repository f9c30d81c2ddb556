#pragma once

#include <vector>

// How many blocks of one type id a game removed.
struct UsedBlock {
  int type = 0;
  int count = 0;
};

// What one game builds up: score, gold, the removed-block tally, and the
// score table of cascades.
class GameData {
 public:
  static GameData* shareData();
  // A new game: every game value back to 0; the score table is read once.
  void init();

  int getBaseScore() const { return baseScore_; }
  void addBaseScore(int score) { baseScore_ += score; }
  int getGold() const { return gold_; }
  void addGold(int gold) { gold_ += gold; }
  bool isSpecialFlag() const { return specialFlag_; }
  void setSpecialFlag(bool special) { specialFlag_ = special; }

  // Score of a cascade of `blocks`; cascades longer than the table take its last value.
  int calculateBlockScore(int blocks) const;
  // 1.0 for the first chain of a combo, then 1.1, 1.15, 1.2, ...
  float calculateComboFactor(int comboIndex) const;
  int calculateScore(int blocks, int comboIndex) const;
  const std::vector<int>& getBlockScores() const { return blockScores_; }
  // Replaces the table (a reloaded package).
  void setBlockScores(std::vector<int> scores) { blockScores_ = std::move(scores); }

  void initUsedBlocks() { usedBlocks_.clear(); }
  void addUsedBlocks(int type);
  const std::vector<UsedBlock>& getUsedBlocks() const { return usedBlocks_; }

 private:
  GameData();
  void loadBlockScores();

  bool specialFlag_ = false;
  int gold_ = 0;
  int baseScore_ = 0;
  std::vector<int> blockScores_;
  bool blockScoresLoaded_ = false;
  std::vector<UsedBlock> usedBlocks_;
};
