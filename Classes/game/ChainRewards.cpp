/*
 * Decides whether a chain earns a bomb, a rainbow or a special block. The combo tests compare a
 * count held by BlockController with a GameParam threshold, and equality passes. The other tests
 * all run through itemDraw and differ only in item and percentage.
 */
#include "game/ChainRewards.h"

#include "app/Utils.h"
#include "board/BlockController.h"
#include "config/GameParam.h"
#include "game/UserGameItem.h"

// The special game and an item not in use answer false before the random draw is reached.
bool ChainRewards::itemDraw(bool special, int item, unsigned percent) {
  if (special) return false;
  if (!UserGameItem::shareUserGameItem()->isUseItemInGame(item)) return false;
  return Utils::getRandomProbability(static_cast<int>(percent));
}

bool ChainRewards::isComboForBomb() {
  return BlockController::shareData()->getSelectBlocks().size() >=
         GameParam::shareGameParam()->normal_bomb_combo_count;
}

// With the item in use both bomb tests share one threshold and agree, so the caller's order of
// asking decides which bomb wins.
bool ChainRewards::isComboForNuclear() {
  const GameParam& param = *GameParam::shareGameParam();
  const unsigned threshold = UserGameItem::shareUserGameItem()->isUseItemInGame(kItemNuclearSooner)
                                 ? param.normal_bomb_combo_count
                                 : param.nuclear_bomb_combo_count;
  return BlockController::shareData()->getSelectBlocks().size() >= threshold;
}

bool ChainRewards::isComboForRainBow() {
  return BlockController::shareData()->getAccumulationCount() >=
         GameParam::shareGameParam()->rainbow_combo_count;
}

bool ChainRewards::isTimeBouns(bool special) {
  return itemDraw(special, kItemTimeBonus, GameParam::shareGameParam()->probability_time_bouns);
}

bool ChainRewards::isPaintBomb(bool special) {
  return itemDraw(special, kItemPaintBombs, GameParam::shareGameParam()->probability_paint_pills);
}

bool ChainRewards::isCrazeBomb(bool special) {
  return itemDraw(special, kItemCrazyBombs, GameParam::shareGameParam()->probability_craze_pills);
}
