#pragma once

// The hearts the shop sells in one purchase.
struct HeartOffer {
  int HeartCount = 0;
  int HeartPrice = 0;
  int HeartId = 0;
};
