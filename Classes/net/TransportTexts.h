#pragma once

#include <string>

// The texts a failed exchange leaves in a request's error text. Callers take
// an empty error text for success, so these are never empty: when the text
// table lacks the key (a missing or damaged "text.xml") a built-in text stands in.
class TransportTexts {
 public:
  // The server could not be reached or its answer could not be used.
  static std::string connectionFailure();
  // The server reported an error without saying which.
  static std::string unexplainedServerError();
};
