/*
 * Holds the state of one game and turns it into scores, pet records and the closing screens. init
 * resets the game's values, the reply's pets are then converted into PlayerInfo records, and play
 * adds score, gold, defeated enemies and removed blocks. Cascade scores come from a table loaded
 * once, scaled by a combo factor. After the result, checkGameResultShow is called again as each
 * dialog finishes, until the result layer is reached.
 */
#include "game/GameData.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "Protocol.pb.h"
#include "account/UserData.h"
#include "app/Utils.h"
#include "board/BlocksScoreLoader.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/XmlArray.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "game/GameScene.h"
#include "game/Player.h"
#include "menu/BaseMenuLayer.h"
#include "menu/DialogController.h"
#include "menu/GameResultLayer.h"
#include "menu/LevelUpDialogLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "menu/NewScoreDialogLayer.h"

GameData::GameData() { loadBlockScores(); }

GameData* GameData::shareData() {
  return engine::Singleton<GameData>::get([] { return new GameData(); });
}

void GameData::init() {
  newGameId_ = 0;
  specialFlag_ = false;
  gold_ = 0;
  baseScore_ = 0;
  levelBonus = achievementBonus = totalScore = experience = 0;
  // Zero could be a real old value, so −1 marks "absent"; checkGameResultShow tests the old level
  // and week score with >= 0.
  oldLevel = oldHighScore = oldWeekScore = -1;
  newRank = oldRank = 0;
  useNBPet_ = false;
  defeatedEnemies_.clear();
  // Tries again when the load in the constructor found no table.
  if (!blockScoresLoaded_) loadBlockScores();
}

std::string GameData::getBaseScoreString() const { return Utils::formatNumGroup(baseScore_); }

std::string GameData::getHighScoreString() const {
  return Utils::formatNumGroup(UserData::shareUserData()->HighScore);
}

namespace {

// The special block a hero's attack skill leaves on the board; 0 none.
int ultraAbilityOf(int specialAtk) {
  switch (specialAtk) {
    case 1:
      return -5;  // two-colour rainbow
    case 2:
      return -4;  // nuclear bomb
    case 7:
      return -7;  // paint bomb
    case 8:
      return -6;  // crazy bomb
    default:
      return 0;
  }
}

// The block an enemy's defence skill turns board blocks into; -100 recolours.
int abilityOf(int specialDef) {
  switch (specialDef) {
    case 14:
      return -10;  // frozen
    case 15:
      return -11;  // mud
    case 16:
      return -13;  // metal
    default:
      return -100;
  }
}

}  // namespace

// The attack skill is stored as a block type: skill 2 gives −4, and a skill without a block gives
// 0.
void GameData::addMyPet(const PetInfo& pet) {
  engine::RefPtr<PlayerInfo> info(PlayerInfo::create());
  if (!info) return;
  info->id = pet.petid();
  info->name = pet.name();
  info->star = pet.petstar();
  info->desc = pet.petdesc();
  info->attackPower = pet.petatk();
  info->maxLife = pet.hp();
  info->ultraAbility = ultraAbilityOf(pet.specialatk());
  info->ultraAbilityParam = 1;
  info->count = pet.count();
  // Runs after the reply's values are copied, so whatever the actor's look sets replaces them.
  setPetClientData(info.get(), false);
  myPets_.push_back(info);
}

// Here the defence skill is the one translated: 14 gives −10, and a number not listed gives −100.
// The attack skill goes into ultraAbility as its plain number.
void GameData::addEnemyPet(const PetInfo& pet) {
  engine::RefPtr<PlayerInfo> info(PlayerInfo::create());
  if (!info) return;
  info->id = pet.petid();
  info->name = pet.name();
  info->star = pet.petstar();
  info->desc = pet.petdesc();
  info->attackPower = pet.petatk();
  info->maxLife = pet.hp();
  info->specialAtk = pet.specialatk();
  info->specialDef = pet.specialdef();
  info->count = pet.count();
  info->ability = abilityOf(pet.specialdef());
  info->ultraAbilityParam = 1;
  info->ultraAbility = pet.specialatk();
  info->score = pet.score();
  setPetClientData(info.get(), true);
  enemyPets_.push_back(info);
  // Counted after the push, so enemies are numbered from 1.
  info->enemyIndex = static_cast<int>(enemyPets_.size());
}

// A refusal leaves a pet chosen earlier in place, because friendPet_ is replaced only after the
// new record is complete. Ids of 0 or less are refused without asking the table.
bool GameData::setFriendPet(int petId, const std::string& name, int star) {
  const PlayerInfo* actor = petId > 0 ? PlayerLoader::sharePlayerLoader()->getActorById(petId) : nullptr;
  if (!actor) {
    engine::log("GameData: a friend's pet %d has no actor in players.xml", petId);
    return false;
  }
  engine::RefPtr<PlayerInfo> info(PlayerInfo::create());
  if (!info) return false;
  // The actor's own fighting values; the friend's record names the pet and its stars.
  info->id = petId;
  info->name = name.empty() ? actor->name : name;
  info->star = star;
  info->desc = actor->desc;
  info->attackPower = actor->attackPower;
  info->maxLife = actor->maxLife;
  info->ultraAbility = actor->ultraAbility;
  info->ultraAbilityParam = actor->ultraAbilityParam;
  setPetClientData(info.get(), false);
  friendPet_ = std::move(info);
  return true;
}

// Moves the pet out, so a second call gets null until another is set.
engine::RefPtr<PlayerInfo> GameData::takeFriendPet() { return std::move(friendPet_); }

void GameData::clearFriendPet() { friendPet_.reset(); }

void GameData::setPetClientData(PlayerInfo* info, bool isEnemy) {
  PlayerLoader::sharePlayerLoader()->applyActorLook(info, isEnemy);
}

void GameData::addDefeatEnemy(Player* enemy) {
  // The list holds a reference, so the player outlives its removal from the scene. Its size is the
  // defeat count, so adding the same enemy twice counts it twice.
  if (enemy) defeatedEnemies_.push_back(enemy);
}

bool GameData::isHopeWinHighScore() const {
  // Strictly above: with a week score of 1000, 699 fails and 701 passes.
  return static_cast<double>(baseScore_) > 0.7 * static_cast<double>(UserData::shareUserData()->WeekScore);
}

// With both old values present, step 0 shows the new-score dialog, step 2 the level-up dialog and
// step 3 the result. Each call shows one screen. If a dialog cannot be created, the call falls
// through to the next screen, so the result is still reached.
void GameData::checkGameResultShow(int step) {
  if (step != 0 && step != 2 && step != 3) return;
  // The dialogs sit on the game's scene; the result layer in the menu.
  engine::Scene* gameScene = GameScene::shareGameScene()->getOwnerScene();
  if (!gameScene) gameScene = engine::Director::getInstance()->getRunningScene();
  if (step == 0 && oldWeekScore >= 0) {
    if (NewScoreDialogLayer* dialog = NewScoreDialogLayer::create()) {
      DialogController::shareData()->pushDialog(gameScene, dialog);
      return;
    }
  }
  if ((step == 0 || step == 2) && oldLevel >= 0) {
    if (LevelUpDialogLayer* dialog = LevelUpDialogLayer::create()) {
      DialogController::shareData()->pushDialog(gameScene, dialog);
      return;
    }
  }
  engine::Scene* menu = MenuScene::scene();
  if (!menu) return;
  engine::Director* director = engine::Director::getInstance();
  // Replaced only when another scene is running, so a menu already on screen is not restarted.
  if (director->getRunningScene() != menu) director->replaceScene(menu);
  MenuController::shareData()->push(GameResultLayer::create());
}

int64_t GameData::createNewRequestID() {
  // Static, so the clock seeds it once, on the first call; later ids continue the same sequence.
  static std::mt19937_64 generator(static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count()));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The factor is 2^63, which spreads draws from [0, 1) over the non-negative 64-bit range.
  return static_cast<int64_t>(unit(generator) * 9223372036854775808.0);
}

void GameData::loadBlockScores() {
  blockScores_.clear();
  XmlArray* scores = BlocksScoreLoader::shareBlocksScoreLoader()->getList("scores");
  if (!scores || scores->empty()) {
    engine::log("GameData: no \"scores\" list in blocksScore.xml; cascades score 0");
    return;
  }
  for (std::size_t i = 0; i < scores->size(); ++i) blockScores_.push_back(scores->getInt(i));
  // Set only after a successful read; a missing or empty list leaves it false, and the next init
  // loads again.
  blockScoresLoaded_ = true;
}

int GameData::calculateBlockScore(int blocks) const {
  if (blockScores_.empty() || blocks < 1) return 0;
  const int last = static_cast<int>(blockScores_.size());
  // The table counts from a cascade of one block. With scores {10, 20, 30}, two blocks give 20 and
  // nine give 30.
  return blockScores_[std::min(blocks, last) - 1];
}

float GameData::calculateComboFactor(int comboIndex) const {
  // Grows by 0.05 for each further chain without an upper limit: index 3 gives 1.2 and index 11
  // gives 1.6.
  const float factor = comboIndex <= 0 ? 1.0f : 1.1f + 0.05f * static_cast<float>(comboIndex - 1);
  engine::log("%f", factor);
  return factor;
}

int GameData::calculateScore(int blocks, int comboIndex) const {
  // The product stays in float: the factors are float values just below
  // their decimals (1.15f < 1.15), and only the float product lands back on
  // the half (10 × 1.15 = 11.5) that rounds away from zero.
  const float product = static_cast<float>(calculateBlockScore(blocks)) * calculateComboFactor(comboIndex);
  return static_cast<int>(Utils::round(product));
}

// Keeps one entry for each type, in order of first removal: types 2, 5, 2 leave {2, 2} and {5, 1}.
// The linear search suits a short list of types.
void GameData::addUsedBlocks(int type) {
  for (UsedBlock& used : usedBlocks_) {
    if (used.type == type) {
      ++used.count;
      return;
    }
  }
  usedBlocks_.push_back({type, 1});
}
