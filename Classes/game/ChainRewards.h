#pragma once

// What an accepted chain earns besides its score: the bomb at its end, the
// special blocks dealt in its place and the rainbow it brings nearer. The
// draws need the chosen in-game items and never fire in the special game.
class ChainRewards {
 public:
  // In-game items that change the game's rules.
  static constexpr int kItemNuclearSooner = 2;
  static constexpr int kItemMoreTime = 3;
  static constexpr int kItemFourColours = 4;
  static constexpr int kItemPaintBombs = 7;
  static constexpr int kItemCrazyBombs = 8;
  static constexpr int kItemTimeBonus = 10;

  // By the length of the chain being drawn.
  static bool isComboForBomb();
  static bool isComboForNuclear();
  // By the blocks dealt since the last rainbow.
  static bool isComboForRainBow();
  // Random draws, one each call.
  static bool isTimeBouns(bool special);
  static bool isPaintBomb(bool special);
  static bool isCrazeBomb(bool special);

 private:
  static bool itemDraw(bool special, int item, unsigned percent);
};
