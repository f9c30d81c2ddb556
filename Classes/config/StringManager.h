#pragma once

#include <map>
#include <string>
#include <vector>

// The binary string tables (".TEXT" files): strings numbered per file and
// kept under index + group × 4096.
//
// File layout, 32-bit little-endian: N, then N end offsets into the text
// block (string j runs from end[j-1], or 0, to end[j]), then the text block.
class StringManager {
 public:
  static StringManager* sharedManager();

  // Adds the strings of `name` + ".TEXT" under group `group`; a key already
  // present keeps its string. Stops at the first empty or out-of-bounds
  // string with a logged error and false; the strings before it stay.
  bool loadStrings(const std::string& name, int group);
  // The same from bytes already in memory; `name` only labels the log lines.
  bool loadStringsFromData(const std::vector<unsigned char>& data, const std::string& name, int group);

  // "have no string!!!" when the key is absent.
  std::string getString(int index, int group) const;
  // getString for the first `count` entries of `indices` (at most all of them).
  std::vector<std::string> getStrings(const std::vector<int>& indices, int count, int group) const;
  void clearString() { strings_.clear(); }
  std::size_t size() const { return strings_.size(); }

  static constexpr int kGroupSize = 4096;

 private:
  std::map<int, std::string> strings_;
};
