/*
 * Walks the widget trees of five layout files and reports picture and font names that exist
 * neither beside the layout nor in the package root. It reads the JSON directly and needs no
 * running engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every picture and font the screens' layouts name is in the package, looked
// up as the loader does: beside the layout, then from the package root.
void collectMissing(const nlohmann::json& widget, const fs::path& folder, std::vector<std::string>& missing) {
  for (const char* field : {"image", "normal", "pressed", "disabled", "backgroundImage", "font"}) {
    // A field that is absent or not a string names no file and is passed over, as is an empty
    // name.
    if (!widget.contains(field) || !widget[field].is_string()) continue;
    const std::string name = widget[field].get<std::string>();
    if (name.empty()) continue;
    if (!fs::exists(folder / name) && !fs::exists(fs::path(GAME_RESOURCES_DIR) / name))
      missing.push_back(name);
  }
  if (widget.contains("children"))
    for (const auto& child : widget["children"]) collectMissing(child, folder, missing);
}

TEST(MessageLayouts, NameOnlyShippedPictures) {
  const fs::path folder = fs::path(GAME_RESOURCES_DIR) / "menuscene";
  for (const char* file : {"ui_sys_message.json", "ui_msg_list_item.json", "ui_qiandao_01.json",
                           "ui_qiandao.json", "ui_xingyunzhuanpan_1.json"}) {
    std::ifstream in(folder / file);
    ASSERT_TRUE(in) << file;
    // With exceptions turned off, broken JSON gives a discarded value, so the assertion below can
    // name the file.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << file;
    std::vector<std::string> missing;
    collectMissing(doc["root"], folder, missing);
    // Only the first missing name is printed, and front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << file << " names " << (missing.empty() ? "" : missing.front());
  }
}

}  // namespace
