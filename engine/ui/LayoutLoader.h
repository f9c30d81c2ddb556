#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Builds widget trees from our JSON layout files (format in Resources/README.md).
// Each load makes a new tree, so one file can be shown several times; parsed
// files are kept. Errors are logged with the file name: a file that is
// missing or not JSON yields none; a widget of unknown type or without a
// type is left out (with its children) and a field of the wrong kind keeps
// its default, so the rest of the screen still loads.
class LayoutLoader {
 public:
  static Widget* load(const std::string& file);
  // The same from a layout already in memory (not cached); `name` labels the log.
  static Widget* loadFromText(const std::string& text, const std::string& name);
  // The tree in a new touch group at `priority`; rootTakesTouches makes the
  // tree's root widget claim every touch on it (modal screens).
  static TouchGroup* loadGroup(const std::string& file, int priority, bool rootTakesTouches);
  static void purgeCache();

 private:
  class Builder;
  static Widget* build(const nlohmann::json& doc, const std::string& file);
};

}  // namespace engine::ui
