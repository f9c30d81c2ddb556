#pragma once

#include <cstddef>
#include <string>

#include "engine/network/HttpTransfer.h"

typedef void CURL;
struct curl_slist;

namespace engine {

// One transfer on its own libcurl easy handle: the options of a spec, and the
// answer collected while CurlMulti drives it. Lives on the HTTP worker only.
class CurlTransfer {
 public:
  explicit CurlTransfer(HttpTransferSpec spec);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Null when libcurl could not make a handle; finish() then reports that.
  CURL* handle() const { return handle_; }
  unsigned long id() const { return spec_.id; }
  // The result once libcurl is done with the handle (`code` is its CURLcode).
  HttpTransferResult finish(int code);

 private:
  static size_t appendBody(char* data, size_t size, size_t count, void* self);
  static size_t appendHeader(char* data, size_t size, size_t count, void* self);
  bool appendWithin(std::vector<char>& out, const char* data, size_t length, size_t limit);

  HttpTransferSpec spec_;
  HttpTransferResult result_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  char errorBuffer_[256] = {0};  // CURL_ERROR_SIZE
  bool tooLarge_ = false;
};

}  // namespace engine
