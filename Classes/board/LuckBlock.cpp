/*
 * Clears blocks around a luck block in timed waves. findSpecialEffectedBlocks collects the victims
 * in blast order, each centre followed by its colour neighbours, then has each victim deal its own
 * replacement and removes it after a delay set by its wave. removeMask keeps asking whether
 * removals are still running and undims the board when none are.
 */
#include "board/LuckBlock.h"

#include <algorithm>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "config/GameParam.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kBoltLength = 1019;

bool isListed(const BlockList& list, const Block* block) {
  return std::any_of(list.begin(), list.end(),
                     [block](const engine::RefPtr<Block>& b) { return b.get() == block; });
}

bool isCentre(const Block* block, const BlockList& list) {
  // Null is refused, which lets the draw loop start from an empty pointer. Blocks already listed
  // are refused too, so none is blasted twice.
  return block && block->getType() != Block::kHero && !isListed(list, block);
}

}  // namespace

bool LuckBlock::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kLuck);
  showPicture("crystrals/game_Lucky.png");
  return true;
}

// Uses the same isCentre test as the draw. The two must stay in step: a looser test here would let
// the draw loop search for a block that is not there.
bool LuckBlock::hasCentreLeft(const BlockList& list) {
  BlockController* controller = BlockController::shareData();
  for (int col = 0; col < BlockController::kColumns; ++col) {
    for (int row = 0; row < BlockController::kRows; ++row) {
      if (isCentre(controller->Blocks_FindBlockByTilePos(col, row), list)) return true;
    }
  }
  return false;
}

BlockList LuckBlock::findSpecialEffectedBlocks() {
  BoardHost* host = BoardHost::current();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = host->getBlockPan();
  engine::RefPtr<LuckBlock> keep(this);

  BlockList list{this};
  // This holds just the luck block and the drawn centres; the wave count below uses it to tell
  // centres from neighbours in the full list.
  BlockList lucky{this};
  controller->setTriggerBlock(this);
  auto addColourNeighbours = [&](Block* centre) {
    for (int dir = 0; dir < BlockController::kDirections; ++dir) {
      Block* next = controller->Blocks_FindBlockByDirection(centre, dir, nullptr);
      if (next && next != centre && next->isColour() && !isListed(list, next)) list.push_back(next);
    }
  };
  addColourNeighbours(this);

  const unsigned centres = GameParam::shareGameParam()->lucky_combo_count;
  for (unsigned i = 0; i < centres; ++i) {
    // The draw repeats until it hits a suitable cell; with none left it
    // would never end, so the blast stops with fewer centres.
    if (!hasCentreLeft(list)) break;
    Block* centre = nullptr;
    while (!isCentre(centre, list)) centre = controller->findRandomBlock();
    list.push_back(centre);
    lucky.push_back(centre);
    if (pan) {
      pan->createEffectP2P(getPosition(), centre->getPosition(), "game_enemy_attack", kBoltLength, 0,
                           getContentSize().height / 2, nullptr);
    }
    addColourNeighbours(centre);
  }

  int wave = 0;
  bool inCentre = false;
  // A wave begins at each centre and again at its first neighbour. The list luck block, a, b,
  // centre, c gets waves 1, 2, 2, 3, 4 and delays of 0.2, 0.4, 0.4, 0.6 and 0.8 seconds.
  for (auto& block : list) {
    if (isListed(lucky, block.get())) {
      inCentre = true;
      ++wave;
    } else if (inCentre) {
      inCentre = false;
      ++wave;
    }
    if (wave > 1) block->setShootsBullet(true);
    // The float argument picks the overload that takes a delay; an int would pick the inherited
    // one that takes an order.
    RemoveAndCreateBlock(block.get(), kWaveStep * static_cast<float>(wave));
  }
  if (pan) pan->addMask(list);
  host->playEffect("lucky.mp3");
  return list;
}

void LuckBlock::RemoveAndCreateBlock(Block* target, float delay) {
  if (!target) return;
  engine::RefPtr<Block> keepTarget(target);
  // Called on the target so that its own override decides: frozen and mud blocks deal nothing here
  // and are replaced when their cover breaks.
  target->RemoveAndCreateBlock(target, 0);
  target->runRemoveAction(engine::DelayTime::create(delay),
                          engine::CallFunc::create(this, &LuckBlock::removeMask));
}

void LuckBlock::removeMask() {
  BlockPan* pan = BoardHost::current()->getBlockPan();
  if (!pan) return;
  if (BlockController::shareData()->getRemovedBlockCount() == 0) {
    pan->removeMask();
    return;
  }
  // The last victim leaves the board the moment its removal ends, which
  // drops the rest of its own sequence: the board asks again a little later.
  pan->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kWaveStep), engine::CallFunc::create(this, &LuckBlock::removeMask)}));
}
