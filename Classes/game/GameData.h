#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class PetInfo;
class Player;
class PlayerInfo;

// How many blocks of one type id a game removed.
struct UsedBlock {
  int type = 0;
  int count = 0;
};

// What one game builds up and leaves behind: the game's id, score and gold,
// the defeated enemies, the removed-block tally, the values of the result
// reply, and the score table of cascades.
class GameData {
 public:
  static GameData* shareData();
  // A new game: every game value back to 0 (the old values of the result to
  // −1 meaning absent), no defeated enemy; the score table is read once.
  void init();

  int64_t getNewGameId() const { return newGameId_; }
  void setNewGameId(int64_t id) { newGameId_ = id; }
  bool isSpecialFlag() const { return specialFlag_; }
  void setSpecialFlag(bool special) { specialFlag_ = special; }
  // The distribution's payment service has logged the player in (kept across games).
  bool isPaymentLogin() const { return paymentLogin_; }
  void setPaymentLogin(bool loggedIn) { paymentLogin_ = loggedIn; }

  int getBaseScore() const { return baseScore_; }
  void setBaseScore(int score) { baseScore_ = score; }
  void addBaseScore(int score) { baseScore_ += score; }
  // "1,234,567"
  std::string getBaseScoreString() const;
  // The account's high score, grouped the same way.
  std::string getHighScoreString() const;
  int getGold() const { return gold_; }
  void setGold(int gold) { gold_ = gold; }
  void addGold(int gold) { gold_ += gold; }

  // ---- result reply ----
  int levelBonus = 0;
  int achievementBonus = 0;
  int totalScore = 0;
  int experience = 0;
  int oldLevel = -1;
  int oldHighScore = -1;
  int oldWeekScore = -1;
  int newRank = 0;
  int oldRank = 0;
  bool isUseNBPet() const { return useNBPet_; }

  // ---- defeated enemies ----
  const std::vector<engine::RefPtr<Player>>& getDefeatEnemys() const { return defeatedEnemies_; }
  int getDefeatEnemyID() const { return static_cast<int>(defeatedEnemies_.size()); }
  void addDefeatEnemy(Player* enemy);

  // Whether the score is close enough to the week's best (above 70 %) for
  // the continue offer to be worth showing.
  bool isHopeWinHighScore() const;

  // The screens after the result reply: 0 after the reply, 2 after the
  // new-score dialog, 3 after the level-up dialog.
  void checkGameResultShow(int step);

  // A random 64-bit id for a new-game request. Drawn from its own generator
  // seeded from the clock, so the board's fixed-seed draws are not disturbed.
  static int64_t createNewRequestID();

  // ---- scores ----
  // Score of a cascade of `blocks`; cascades longer than the table take its last value.
  int calculateBlockScore(int blocks) const;
  // 1.0 for the first chain of a combo, then 1.1, 1.15, 1.2, ...
  float calculateComboFactor(int comboIndex) const;
  int calculateScore(int blocks, int comboIndex) const;
  const std::vector<int>& getBlockScores() const { return blockScores_; }
  // Replaces the table (a reloaded package).
  void setBlockScores(std::vector<int> scores) { blockScores_ = std::move(scores); }

  // ---- the pets of the game, from the new-game reply ----
  using PetList = std::vector<engine::RefPtr<PlayerInfo>>;
  PetList& getMyPets() { return myPets_; }
  PetList& getEnemyPets() { return enemyPets_; }
  // The player's attacking pet: its attack skill becomes the special block it leaves.
  void addMyPet(const PetInfo& pet);
  // The opponent's defending pet: its defence skill becomes the block it attacks with.
  void addEnemyPet(const PetInfo& pet);
  // The pictures and fighting manner of the actor with the record's id in
  // "players.xml"; an id the file does not know leaves the record as it is.
  static void setPetClientData(PlayerInfo* info, bool isEnemy);

  // ---- a friend's pet lent for the next game ----
  // Chosen on the player card of a ranked friend before the game is asked
  // for, so a new game (init) keeps it; the game lines it up as an extra hero
  // (BlockController::addHeroPet) and takes it, so it joins one game only.
  // A pet the actor table lacks is refused.
  bool setFriendPet(int petId, const std::string& name, int star);
  PlayerInfo* getFriendPet() const { return friendPet_.get(); }
  engine::RefPtr<PlayerInfo> takeFriendPet();
  void clearFriendPet();

  void initUsedBlocks() { usedBlocks_.clear(); }
  void addUsedBlocks(int type);
  const std::vector<UsedBlock>& getUsedBlocks() const { return usedBlocks_; }

 private:
  GameData();
  void loadBlockScores();

  int64_t newGameId_ = 0;
  bool specialFlag_ = false;
  bool paymentLogin_ = false;
  int gold_ = 0;
  int baseScore_ = 0;
  bool useNBPet_ = false;
  std::vector<engine::RefPtr<Player>> defeatedEnemies_;
  std::vector<int> blockScores_;
  PetList myPets_;
  PetList enemyPets_;
  engine::RefPtr<PlayerInfo> friendPet_;
  bool blockScoresLoaded_ = false;
  std::vector<UsedBlock> usedBlocks_;
};
