/*
 * Turns the steps of a touch into changes of the board controller's selection. start opens a
 * chain, extend appends to it and release ends it; the state lives in the controller, so the calls
 * depend on that order.
 */
#include "game/ChainDrawing.h"

#include <algorithm>

#include "board/BlockController.h"
#include "board/BlockPan.h"

bool ChainDrawing::start(Block* block) {
  if (!block || !block->canBeLink()) return false;
  BlockController* controller = BlockController::shareData();
  controller->setSelectedType(block->getType());
  block->setSelected(true);
  controller->setSelecting(true);
  controller->startNewSelection();
  controller->addSelectBlock(block);
  return true;
}

bool ChainDrawing::extend(BlockPan* pan, Block* block) {
  BlockController* controller = BlockController::shareData();
  // The pick-up only offers linkable neighbours while a chain exists; the
  // link rule is checked once more because it decides what gets removed.
  if (!controller->isBlockCanBeLink(block)) return false;
  // Taken before the new block joins, so the line starts at the previous end of the chain.
  Block* last = controller->getSelectBlocks().back().get();
  block->setSelected(true);
  pan->CreateConnectLine(last, block);
  controller->addSelectBlock(block);
  return true;
}

BlockList ChainDrawing::release(BlockPan* pan) {
  BlockController* controller = BlockController::shareData();
  if (pan) pan->ClearConnectLine();
  controller->resetSelect();
  // Read after resetSelect, so this relies on that call leaving the selected blocks listed.
  return controller->getSelectBlocks();
}

bool ChainDrawing::onPath(const std::vector<int>& path, const Block* block, bool emptyAllows) {
  // With emptyAllows false, an empty path refuses every block.
  if (path.empty() && emptyAllows) return true;
  return std::find(path.begin(), path.end(), block->getIndexInArray()) != path.end();
}
