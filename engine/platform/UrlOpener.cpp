#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

namespace {

UrlOpener::Handler& handlerSlot() {
  static UrlOpener::Handler handler;
  return handler;
}

bool openWithDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    log("UrlOpener: no browser could be started");
    return false;
  }
  // xdg-open hands over to the browser and ends; do not leave it a zombie.
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool UrlOpener::isWebAddress(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t schemeEnd = startsWith(lower, "https://") ? 8 : startsWith(lower, "http://") ? 7 : 0;
  if (schemeEnd == 0 || url.size() == schemeEnd) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no spaces or controls
  return true;
}

bool UrlOpener::open(const std::string& url) {
  if (!isWebAddress(url)) {
    log("UrlOpener: refused an address that is not a web address");
    return false;
  }
  if (handlerSlot()) return handlerSlot()(url);
  return openWithDesktop(url);
}

void UrlOpener::setHandler(Handler handler) { handlerSlot() = std::move(handler); }

}  // namespace engine
