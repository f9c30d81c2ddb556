/*
 * Chooses the plug-in's mode and key names by versionId. Versions 2 and 6 share one map and differ
 * only in mode; a version without a case gets mode 4 and an empty map.
 */
#include "shop/DiamondPayment.h"

DiamondPayment DiamondPayment::forOrder(int versionId, const std::string& bookId,
                                        const std::string& chargeCode, int rmb) {
  DiamondPayment payment;
  switch (versionId) {
    case 2:
      payment.info = {{"payCode", chargeCode}, {"count", "1"}, {"data", bookId}};
      payment.mode = 4;
      break;
    case 6:
      payment.info = {{"payCode", chargeCode}, {"count", "1"}, {"data", bookId}};
      payment.mode = 5;
      break;
    case 7:
      payment.info = {{"type", "pay"},
                      {"billingIndex", chargeCode},
                      {"isRepeated", "true"},
                      {"propsType", "2"},
                      {"cpParam", bookId}};
      payment.mode = 3;
      break;
    case 8:
      // Here payCode carries the booking and data the price as decimal text, so an rmb of 30
      // becomes "30"; chargeCode is not used.
      payment.info = {{"payCode", bookId}, {"data", std::to_string(rmb)}};
      payment.mode = 6;
      break;
    default:
      payment.mode = 4;
      break;
  }
  return payment;
}
