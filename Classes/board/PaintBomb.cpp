#include "board/PaintBomb.h"

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "board/PaintPathLoader.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kColours = 5;
}

bool PaintBomb::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kPaintBomb);
  // The newest paint bomb decides the path for every paint bomb on the board.
  const PaintPathLoader::Path& chosen = PaintPathLoader::sharePaintPathLoader()->getPaintPathList();
  auto& path = BlockController::shareData()->getPaintPath();
  path.clear();
  for (const auto& cell : chosen) path.push_back(BlockPos::create(cell->col, cell->row));
  showArmature("brush");
  return true;
}

BlockList PaintBomb::findSpecialEffectedBlocks() {
  BoardHost* host = BoardHost::current();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = host->getBlockPan();
  host->setScoreEffectBlock(this);
  RemoveAndCreateBlock(this, 0);
  auto& path = controller->getPaintPath();
  path.push_back(BlockPos::create(getCol(), getRow()));
  controller->resetSpecialBlockPos(path);

  // Every other block of the paint colour changes colour first, so the
  // painted path is the only chain of it. The draw is over all five
  // colours even when fewer are dealt.
  const int paint = PaintPathLoader::sharePaintPathLoader()->getPaintColour();
  if (pan) {
    for (auto& old : controller->findBlocksByType(paint)) {
      int colour = BlockController::randomInt(0, kColours - 1);
      if (colour >= paint) ++colour;
      Block* fresh = pan->createNewBlock(old->getCol(), old->getRow(), colour);
      if (!fresh) continue;
      pan->getBlockLayer()->addChild(fresh);
      old->removeFromParentAndCleanup(true);
    }
  }
  if (engine::Node* layer = host->getEffectLayer())
    layer->runAction(
        engine::Sequence::create({engine::DelayTime::create(kFadeTime),
                                  engine::CallFunc::create(engine::Callback<>(
                                      std::function<void()>(&BlockController::paintBlockByPath)))}));
  return {};
}

void PaintBomb::RemoveAndCreateBlock(Block* target, int order) {
  removeVictim(target, static_cast<float>(order) * kStepDelay, kFadeTime);
}
