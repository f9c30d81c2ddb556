/*
 * Reads numbered strings from binary tables into one map shared by all groups. loadStrings fetches
 * the bytes; loadStringsFromData checks the header, then walks the end offsets, storing each
 * string as it goes. getString computes the same key from index and group, so it needs the group
 * number used for loading.
 */
#include "config/StringManager.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

namespace {

// Built from single bytes, so the result does not depend on the machine's byte order. The caller
// must have checked that four bytes exist at this position.
uint32_t readWord(const std::vector<unsigned char>& data, std::size_t at) {
  return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
         static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}

}  // namespace

StringManager* StringManager::sharedManager() {
  return engine::Singleton<StringManager>::get([] { return new StringManager(); });
}

bool StringManager::loadStrings(const std::string& name, int group) {
  const std::string fileName = name + ".TEXT";
  auto* files = engine::FileUtils::getInstance();
  if (!files->isFileExist(fileName)) {
    engine::log("StringManager: cannot read %s: file not found", fileName.c_str());
    return false;
  }
  return loadStringsFromData(files->getDataFromFile(fileName), fileName, group);
}

bool StringManager::loadStringsFromData(const std::vector<unsigned char>& data, const std::string& name,
                                        int group) {
  // Every size is checked against the bytes really there: a truncated or
  // corrupted file must not make us read past its end.
  if (data.size() < 4) {
    engine::log("StringManager: %s is too short for its header (%zu bytes)", name.c_str(), data.size());
    return false;
  }
  const uint64_t count = readWord(data, 0);
  // Computed in 64 bits: a count of 4294967295 gives 17179869184, where 32 bits would wrap to 0
  // and pass the check below.
  const uint64_t textStart = 4 + 4 * count;
  if (textStart > data.size()) {
    engine::log("StringManager: %s announces %llu strings but holds only %zu bytes", name.c_str(),
                static_cast<unsigned long long>(count), data.size());
    return false;
  }
  const uint64_t textLength = data.size() - textStart;
  const long long groupBase = static_cast<long long>(group) * kGroupSize;
  uint64_t begin = 0;
  for (uint64_t j = 0; j < count; ++j) {
    // With two strings and the ends 3 and 8, the text starts at byte 12; string 0 is its bytes 0
    // to 2 and string 1 its bytes 3 to 7.
    const uint64_t end = readWord(data, 4 + 4 * j);
    if (end == begin) {
      engine::log("build text error 1!");
      return false;
    }
    if (end < begin || end > textLength) {
      engine::log("StringManager: string %llu of %s lies outside its text block",
                  static_cast<unsigned long long>(j), name.c_str());
      return false;
    }
    const auto* text = reinterpret_cast<const char*>(data.data() + textStart + begin);
    // String 5 of group 2 gets the key 2 * 4096 + 5 = 8197. emplace does not replace an existing
    // entry.
    strings_.emplace(static_cast<int>(groupBase + static_cast<long long>(j)), std::string(text, end - begin));
    begin = end;
  }
  return true;
}

std::string StringManager::getString(int index, int group) const {
  auto it = strings_.find(index + group * kGroupSize);
  return it == strings_.end() ? std::string("have no string!!!") : it->second;
}

std::vector<std::string> StringManager::getStrings(const std::vector<int>& indices, int count,
                                                   int group) const {
  std::vector<std::string> result;
  // An absent key still adds its placeholder, so results line up with indices; a negative count
  // gives an empty list.
  for (int i = 0; i < count && static_cast<std::size_t>(i) < indices.size(); ++i) {
    result.push_back(getString(indices[i], group));
  }
  return result;
}
