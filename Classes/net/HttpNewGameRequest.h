#pragma once

#include <vector>

#include "net/HttpRequestBase.h"

// Asks the server to start a game with the chosen items ("new"); an
// accepted game resets the game data and brings the game's id and pets.
class HttpNewGameRequest : public HttpRequestBase {
 public:
  static constexpr const char* kAction = "new";

  static HttpNewGameRequest* create() { return engine::createAndInit<HttpNewGameRequest>(); }

  void onHttpRequest(engine::Ref* target, HttpHandler handler) override;
  void onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) override;

  void setSpecial(bool special) { special_ = special; }
  // The item types the request reports for the chosen items.
  static std::vector<int> chosenItems();

  // Set when the server refused a PK game for lack of match allowance.
  bool isNoPkTimes() const { return noPkTimes_; }
  int getPkPrice() const { return pkPrice_; }
  int getPkMoneyType() const { return pkMoneyType_; }

 private:
  bool special_ = false;
  bool noPkTimes_ = false;
  int pkPrice_ = 0;
  int pkMoneyType_ = 0;
};
