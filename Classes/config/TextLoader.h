#pragma once

#include <string>

#include "config/XmlLoader.h"

// The player-facing texts of "text.xml", looked up by key.
class TextLoader : public XmlLoader {
 public:
  static TextLoader* shareTextLoader();

  // The text of `key`; the empty text when the table has none.
  std::string getString(const std::string& key);
  // Reads "text.xml" again (creating the loader when there is none yet),
  // e.g. after the package's texts were replaced; every caller sees the new texts.
  static void reload();

 private:
  TextLoader() = default;
  bool init() { return true; }
};
