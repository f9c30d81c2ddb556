// Feeds arbitrary answers to HttpRequestBase::readHttpResponse: any header block,
// any body size, any padding count, either key, success or failure.
//
// Input: byte 0 flags (bit 0: the transfer succeeded, bit 1: a session key is in
// force), byte 1 the header block's length n, then n header bytes, then the body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Protocol.pb.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "net/CIdea.h"
#include "net/HttpRequestBase.h"

namespace {

struct ReadingRequest : HttpRequestBase {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const size_t headerSize = data[1] < size - 2 ? data[1] : size - 2;
  const char* header = reinterpret_cast<const char*>(data + 2);
  const char* body = header + headerSize;
  const size_t bodySize = size - 2 - headerSize;

  CIdea* idea = CIdea::getInstance();
  idea->setDefaultKey();
  if (flags & 2) {
    idea->setServerKey(static_cast<int64_t>(0x0102030405060708LL));
    idea->setKey();
  }

  engine::HttpTransferResult result;
  result.succeed = flags & 1;
  result.responseCode = result.succeed ? 200 : 500;
  result.header.assign(header, header + headerSize);
  result.body.assign(body, body + bodySize);
  engine::HttpRequest* request = engine::HttpRequest::create();
  engine::HttpResponse* response = engine::HttpResponse::create(request, result);

  ReadingRequest reader;
  LoginResponse answer;
  reader.readHttpResponse(&answer, response);
  reader.readHttpResponse(nullptr, response);
  engine::AutoreleasePool::current().drain();
  return 0;
}
