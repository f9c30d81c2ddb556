#pragma once

#include <string>

#include "engine/base/Ref.h"

// One notice line of the login answer, shown to the player once.
class DailyNotice : public engine::Ref {
 public:
  static DailyNotice* create(const std::string& text) { return engine::createAndInit<DailyNotice>(text); }
  bool init(const std::string& line) {
    text = line;
    return true;
  }

  std::string text;
  bool shown = false;
};
