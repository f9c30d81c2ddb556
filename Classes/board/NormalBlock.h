#pragma once

#include <string>

#include "board/Block.h"

// A plain colour block; it may carry the time-bonus function.
class NormalBlock : public Block {
 public:
  // `type` 100 asks for a random colour of the current colour count.
  static NormalBlock* create(int col, int row, int type) {
    return createBlock(new NormalBlock(), col, row, type);
  }
  bool customInit(int col, int row, int type);

  bool isSpecial() const override { return false; }
  void initSpecialFunc(int func) override;
  bool hasSpecialFunc() const override { return getSpecialFunc() != kNoSpecialFunc; }
  void handleSpecialFunc() override;

  const std::string& getFrameName() const { return frameName_; }

 private:
  std::string frameName_;
};
