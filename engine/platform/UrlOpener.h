#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens a web address in the system's browser. Only whole http and https
// addresses are handed on (they come from a server), and never through a
// shell. The platform, or a test, may install its own opener.
class UrlOpener {
 public:
  using Handler = std::function<bool(const std::string& url)>;

  // False when the address is refused or the browser could not be started.
  static bool open(const std::string& url);
  // None restores the desktop opener ("xdg-open").
  static void setHandler(Handler handler);
  static bool isWebAddress(const std::string& url);
};

}  // namespace engine
