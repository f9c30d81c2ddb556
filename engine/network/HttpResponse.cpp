#include "engine/network/HttpResponse.h"

namespace engine {

bool HttpResponse::init(HttpRequest* request, HttpTransferResult result) {
  request_ = request;
  result_ = std::move(result);
  return true;
}

}  // namespace engine
