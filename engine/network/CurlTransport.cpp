#include "engine/network/CurlTransport.h"

#include <curl/curl.h>
#include <strings.h>

#include <string>

namespace engine {

namespace {

size_t appendTo(char* data, size_t size, size_t count, void* userdata) {
  auto* out = static_cast<std::vector<char>*>(userdata);
  out->insert(out->end(), data, data + size * count);
  return size * count;
}

int abortWhenCancelled(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(userdata)->load(std::memory_order_relaxed) ? 1 : 0;
}

bool hasHeader(const std::vector<std::string>& lines, const char* name) {
  size_t length = std::char_traits<char>::length(name);
  for (const auto& line : lines) {
    if (line.size() > length && line[length] == ':' && strncasecmp(line.c_str(), name, length) == 0)
      return true;
  }
  return false;
}

// Frees the header list however perform() returns.
struct HeaderList {
  curl_slist* list = nullptr;
  ~HeaderList() { curl_slist_free_all(list); }
  bool append(const std::string& line) {
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (!grown) return false;
    list = grown;
    return true;
  }
};

}  // namespace

CurlTransport::CurlTransport(const std::atomic<bool>& cancel) : handle_(curl_easy_init()), cancel_(cancel) {}

CurlTransport::~CurlTransport() {
  if (handle_) curl_easy_cleanup(handle_);
}

HttpTransferResult CurlTransport::perform(const HttpTransferSpec& spec) {
  HttpTransferResult result;
  result.id = spec.id;
  if (!handle_) {
    result.error = "cannot initialise libcurl";
    return result;
  }
  // Reset forgets the previous request's options but keeps live connections.
  curl_easy_reset(handle_);
  CURL* h = handle_;
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  HeaderList headers;
  for (const auto& line : spec.headers) headers.append(line);
  // libcurl would otherwise wait up to a second for "100 Continue" on larger bodies.
  if (!hasHeader(spec.headers, "Expect")) headers.append("Expect:");

  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(h, CURLOPT_URL, spec.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.list);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // signals cannot be used from a worker thread
  curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_CAINFO, spec.caFile.empty() ? nullptr : spec.caFile.c_str());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, spec.connectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, spec.totalTimeoutMs);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendTo);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &result.body);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, appendTo);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &result.header);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &cancel_);

  switch (spec.method) {
    case HttpTransferSpec::Method::Get:
      curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
      break;
    case HttpTransferSpec::Method::Post:
      curl_easy_setopt(h, CURLOPT_POST, 1L);
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, spec.body.empty() ? "" : spec.body.data());
      break;
    case HttpTransferSpec::Method::PostNoBody:
      // An explicit empty body: without one libcurl would read the body from stdin.
      curl_easy_setopt(h, CURLOPT_POST, 1L);
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
      break;
  }

  CURLcode code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.responseCode);
  if (code != CURLE_OK) {
    result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
  } else if (result.responseCode != 200) {
    result.error = "HTTP status " + std::to_string(result.responseCode);
  } else {
    result.succeed = true;
  }
  // The handle must not keep pointers into this call's buffers.
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
  return result;
}

}  // namespace engine
