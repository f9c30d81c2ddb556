#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpTransfer.h"

namespace engine {

// The answer to one HttpRequest, built on the main thread by HttpClient and
// handed to the request's callback. It keeps its request alive.
class HttpResponse : public Ref {
 public:
  static HttpResponse* create(HttpRequest* request, HttpTransferResult result) {
    return createAndInit<HttpResponse>(request, std::move(result));
  }
  bool init(HttpRequest* request, HttpTransferResult result);

  HttpRequest* getHttpRequest() const { return request_.get(); }
  // The transfer worked and the HTTP status was 200.
  bool isSucceed() const { return result_.succeed; }
  // 0 when no HTTP answer arrived (refused, time-out, bad address).
  long getResponseCode() const { return result_.responseCode; }
  // curl's error text, or "HTTP status <code>" when an answer other than 200 came.
  const std::string& getErrorBuffer() const { return result_.error; }
  const std::vector<char>& getResponseData() const { return result_.body; }
  // Every header line as received, each ending with CR LF, status lines included.
  const std::vector<char>& getResponseHeader() const { return result_.header; }

 private:
  RefPtr<HttpRequest> request_;
  HttpTransferResult result_;
};

}  // namespace engine
