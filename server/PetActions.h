#pragma once

class ActionTable;

// The pet page, single and ten draws with weighted odds, buying pet slots,
// equipping pets; and the PK actions, which are not offered.
class PetActions {
 public:
  static void registerAll(ActionTable& table);
};
