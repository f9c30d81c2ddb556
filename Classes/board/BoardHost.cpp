#include "board/BoardHost.h"

namespace {
BoardHost* registered = nullptr;
}  // namespace

BoardHost::~BoardHost() { clearCurrent(this); }

BoardHost* BoardHost::current() {
  static BoardHost standIn;
  return registered ? registered : &standIn;
}

void BoardHost::setCurrent(BoardHost* host) { registered = host; }

void BoardHost::clearCurrent(BoardHost* host) {
  if (registered == host) registered = nullptr;
}
