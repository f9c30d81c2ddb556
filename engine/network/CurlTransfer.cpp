#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>
#include <strings.h>

#include <string>

namespace engine {

namespace {

static_assert(CURL_ERROR_SIZE <= 256, "error buffer too small");

// Header blocks are small; a server sending more is broken or hostile.
constexpr size_t kMaxHeaderBytes = 256 * 1024;

bool hasHeader(const std::vector<std::string>& lines, const char* name) {
  size_t length = std::char_traits<char>::length(name);
  for (const auto& line : lines) {
    if (line.size() > length && line[length] == ':' && strncasecmp(line.c_str(), name, length) == 0)
      return true;
  }
  return false;
}

}  // namespace

CurlTransfer::CurlTransfer(HttpTransferSpec spec) : spec_(std::move(spec)), handle_(curl_easy_init()) {
  result_.id = spec_.id;
  if (!handle_) return;
  CURL* h = handle_;
  for (const auto& line : spec_.headers) {
    if (curl_slist* grown = curl_slist_append(headers_, line.c_str())) headers_ = grown;
  }
  // libcurl would otherwise wait up to a second for "100 Continue" on larger bodies.
  if (!hasHeader(spec_.headers, "Expect")) {
    if (curl_slist* grown = curl_slist_append(headers_, "Expect:")) headers_ = grown;
  }

  curl_easy_setopt(h, CURLOPT_PRIVATE, this);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(h, CURLOPT_URL, spec_.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers_);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // signals cannot be used from a worker thread
  curl_easy_setopt(h, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!spec_.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, spec_.caFile.c_str());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, spec_.connectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, spec_.totalTimeoutMs);
  // An announced length above the cap is refused before the body comes;
  // bodies without one are cut off in appendBody.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(spec_.maxBodyBytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransfer::appendBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CurlTransfer::appendHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);

  switch (spec_.method) {
    case HttpTransferSpec::Method::Get:
      curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
      break;
    case HttpTransferSpec::Method::Post:
      curl_easy_setopt(h, CURLOPT_POST, 1L);
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec_.body.size()));
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, spec_.body.empty() ? "" : spec_.body.data());
      break;
    case HttpTransferSpec::Method::PostNoBody:
      // An explicit empty body: without one libcurl would read the body from stdin.
      curl_easy_setopt(h, CURLOPT_POST, 1L);
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
      break;
  }
}

CurlTransfer::~CurlTransfer() {
  if (handle_) curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

bool CurlTransfer::appendWithin(std::vector<char>& out, const char* data, size_t length, size_t limit) {
  if (length > limit || out.size() > limit - length) {
    tooLarge_ = true;
    return false;
  }
  out.insert(out.end(), data, data + length);
  return true;
}

size_t CurlTransfer::appendBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  const size_t length = size * count;
  // Returning less than was given makes libcurl abort the transfer.
  return transfer->appendWithin(transfer->result_.body, data, length, transfer->spec_.maxBodyBytes) ? length
                                                                                                    : 0;
}

size_t CurlTransfer::appendHeader(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  const size_t length = size * count;
  return transfer->appendWithin(transfer->result_.header, data, length, kMaxHeaderBytes) ? length : 0;
}

HttpTransferResult CurlTransfer::finish(int code) {
  if (!handle_) {
    result_.error = "cannot initialise libcurl";
    return std::move(result_);
  }
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &result_.responseCode);
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    result_.error = "answer larger than " + std::to_string(spec_.maxBodyBytes) + " bytes";
    result_.body.clear();
  } else if (code != CURLE_OK) {
    result_.error = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(code));
  } else if (result_.responseCode != 200) {
    result_.error = "HTTP status " + std::to_string(result_.responseCode);
  } else {
    result_.succeed = true;
  }
  return std::move(result_);
}

}  // namespace engine
