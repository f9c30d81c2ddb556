#pragma once

#include "board/Block.h"

// A hero waiting on the board: it never links and no blast takes it; brought
// down to the bottom row it leaves a colour block behind and flies to the
// hero, who then strikes. Free copies serve as the waiting-hero icons.
class HeroBlock : public Block {
 public:
  static HeroBlock* create(int col, int row, int heroId) {
    return createBlock(new HeroBlock(), col, row, heroId);
  }
  bool customInit(int col, int row, int heroId);

  void InitHeroSprite(int heroId);
  void changeToIcon();
  void resetToNormal();
  // The flight of a free copy to the current hero.
  void runToHero();

  void checkAfterFall() override;
  bool canBeLink() const override { return false; }
  int getHeroId() const override { return heroId_; }

  bool isIconMode() const { return iconMode_; }
  engine::Sprite* getHeroSprite() const { return heroSprite_; }

 private:
  void strikeHero();

  int heroId_ = 0;
  engine::Sprite* baseSprite_ = nullptr;  // children, kept by the tree
  engine::Sprite* heroSprite_ = nullptr;
  bool iconMode_ = false;
};
