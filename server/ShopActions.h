#pragma once

class ActionTable;

// The currency shop: gold and diamond pack lists, gold bought with diamonds,
// and the booking of diamond orders for each distribution's payment service.
class ShopActions {
 public:
  static void registerAll(ActionTable& table);
};
