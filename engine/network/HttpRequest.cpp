#include "engine/network/HttpRequest.h"

#include "engine/base/Log.h"

namespace engine {

void HttpRequest::setRequestData(const char* data, size_t size) {
  if (!data && size > 0) {
    log("HttpRequest: body of %zu bytes without data; sending none", size);
    data_.clear();
    return;
  }
  data_.assign(data, data + size);
}

}  // namespace engine
