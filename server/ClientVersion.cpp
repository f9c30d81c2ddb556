#include "ClientVersion.h"

#include <algorithm>

std::optional<ClientVersion> ClientVersion::parse(const std::string& text) {
  ClientVersion version;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find('.', start), text.size());
    const size_t length = end - start;
    // Up to nine digits a part keeps every part inside 32 bits.
    if (length == 0 || length > 9) return std::nullopt;
    uint32_t part = 0;
    for (size_t i = start; i < end; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      part = part * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    version.parts_.push_back(part);
    if (end == text.size()) break;
    start = end + 1;
  }
  while (!version.parts_.empty() && version.parts_.back() == 0) version.parts_.pop_back();
  return version;
}

bool ClientVersion::isOlder(const std::string& reported, const ClientVersion& newest) {
  std::optional<ClientVersion> version = parse(reported);
  return !version || *version < newest;
}
