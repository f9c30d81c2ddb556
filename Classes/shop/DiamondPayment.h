#pragma once

#include <string>

#include "engine/plugin/ProtocolIAP.h"

// What the payment plug-in of a distribution is given for a booked diamond
// order: the key/value map and the payment mode that picks the plug-in.
struct DiamondPayment {
  engine::StringMap info;
  int mode = 0;

  // The server's order: BookId with ChargeCode (or, on distribution 8, the
  // price in Rmb).
  static DiamondPayment forOrder(int versionId, const std::string& bookId, const std::string& chargeCode,
                                 int rmb);
};
