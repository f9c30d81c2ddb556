#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// What to send and whom to tell. Filled on the main thread and handed to
// HttpClient::send(), which copies what the transfer needs, so the request may
// be changed or reused afterwards without touching the transfer in flight.
class HttpRequest : public Ref {
 public:
  enum class Type { GET, POST, POST_NO_BODY };
  using ResponseCallback = Callback<HttpClient*, HttpResponse*>;

  static HttpRequest* create() { return createAndInit<HttpRequest>(); }
  bool init() { return true; }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }

  // Complete "Name: value" lines, sent in this order. A line "Name:" with
  // nothing after the colon suppresses a header the client would add itself.
  void setHeaders(const std::vector<std::string>& lines) { headers_ = lines; }
  const std::vector<std::string>& getHeaders() const { return headers_; }

  void setRequestData(const char* data, size_t size);
  const std::vector<char>& getRequestData() const { return data_; }

  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

  // The callback retains its target; the client drops it once the answer was handled.
  void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
  const ResponseCallback& getResponseCallback() const { return callback_; }
  void clearResponseCallback() { callback_.reset(); }

 private:
  std::string url_;
  Type type_ = Type::GET;
  std::vector<std::string> headers_;
  std::vector<char> data_;
  std::string tag_;
  ResponseCallback callback_;
};

}  // namespace engine
