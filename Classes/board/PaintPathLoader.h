#pragma once

#include <vector>

#include "board/BlockPos.h"
#include "config/XmlLoader.h"
#include "engine/base/Ref.h"

class XmlArray;

// "PaintPaths.xml": the paths of cells a paint bomb may paint, each with the
// colour it is painted in.
class PaintPathLoader {
 public:
  using Path = std::vector<engine::RefPtr<BlockPos>>;

  static PaintPathLoader* sharePaintPathLoader();
  // Parses the file again (a new package, tests).
  static void reload();
  // Reads the paths from the parsed file; paths that would paint off the
  // board or have no colour are left out (logged).
  void init();

  // A randomly chosen path; its colour becomes the paint colour. Empty when
  // the file offers none.
  const Path& getPaintPathList();
  int getPaintColour() const { return paintColour_; }
  const std::vector<Path>& getPaths() const { return paths_; }
  const std::vector<int>& getBlockColors() const { return blockColors_; }

 private:
  PaintPathLoader();
  void readFile();

  XmlLoader loader_;
  std::vector<Path> paths_;
  std::vector<int> blockColors_;
  int paintColour_ = 0;
};
