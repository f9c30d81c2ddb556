#pragma once

// The message for too little gold or too few diamonds, whose OK opens the
// currency shop on the matching tab.
class ShortageNotice {
 public:
  static constexpr int kGold = 0;
  static constexpr int kDiamond = 1;

  // Whether the account can pay `price` in `currency` (0 gold, 1 diamonds);
  // other currencies are not checked here.
  static bool canPay(int currency, int price);
  static void show(int currency);
};
