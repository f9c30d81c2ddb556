/*
 * Loads paintable paths with their colours and hands out one at random. The constructor and reload
 * both go through readFile, which parses the file and lets init rebuild paths_ and blockColors_,
 * two lists sharing one index. getPaintPathList also stores the colour of its pick, so
 * getPaintColour has to be read after it and answers for the latest pick only.
 */
#include "board/PaintPathLoader.h"

#include "board/BlockController.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace {
const char* const kFile = "PaintPaths.xml";
constexpr int kColours = 5;
}  // namespace

PaintPathLoader::PaintPathLoader() { readFile(); }

PaintPathLoader* PaintPathLoader::sharePaintPathLoader() {
  return engine::Singleton<PaintPathLoader>::get([] { return new PaintPathLoader(); });
}

void PaintPathLoader::reload() { sharePaintPathLoader()->readFile(); }

void PaintPathLoader::readFile() {
  // The factory must know the cell records before the file is read, or
  // every cell of every path would be skipped.
  BlockPos::registerRecordClass();
  loader_.parse(kFile);
  init();
}

void PaintPathLoader::init() {
  // Both lists are emptied before the checks, so a failed reload leaves no paths from the earlier
  // read.
  paths_.clear();
  blockColors_.clear();
  XmlArray* paths = loader_.getArrayValue("paths");
  XmlArray* colours = loader_.getArrayValue("blockColors");
  if (!paths || !colours) {
    engine::log("PaintPathLoader: %s lacks \"paths\" or \"blockColors\"; paint bombs paint nothing", kFile);
    return;
  }
  for (std::size_t k = 0; k < paths->size(); ++k) {
    XmlArray* cells = paths->getArray(k);
    // A path without a matching colour gets -1 and fails the range check below: with three paths
    // and two colours, the third is left out.
    const int colour = k < colours->size() ? colours->getInt(k) : -1;
    if (!cells || cells->empty() || colour < 0 || colour >= kColours) {
      engine::log("PaintPathLoader: path %d of %s has no cells or no colour; left out", static_cast<int>(k),
                  kFile);
      continue;
    }
    Path path;
    bool onBoard = true;
    for (std::size_t i = 0; i < cells->size() && onBoard; ++i) {
      auto* cell = cells->getObject<BlockPos>(i);
      onBoard = cell && cell->col >= 0 && cell->col < BlockController::kColumns && cell->row >= 0 &&
                cell->row < BlockController::kRows;
      if (onBoard) path.push_back(BlockPos::create(cell->col, cell->row));
    }
    if (!onBoard) {
      engine::log("PaintPathLoader: path %d of %s leaves the board; left out", static_cast<int>(k), kFile);
      continue;
    }
    // Both lists grow together, which keeps their indices aligned. If path 0 is left out, path 1
    // becomes entry 0 in both.
    paths_.push_back(std::move(path));
    blockColors_.push_back(colour);
  }
}

const PaintPathLoader::Path& PaintPathLoader::getPaintPathList() {
  static const Path kNone;
  // With no paths, paintColour_ keeps its former value. Otherwise the returned reference points
  // into paths_ and does not survive the next init.
  if (paths_.empty()) return kNone;
  const int index = BlockController::randomInt(0, static_cast<int>(paths_.size()));
  paintColour_ = blockColors_[static_cast<std::size_t>(index)];
  return paths_[static_cast<std::size_t>(index)];
}
