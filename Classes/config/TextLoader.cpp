#include "config/TextLoader.h"

namespace {
const char* const kTextFile = "text.xml";
}

TextLoader* TextLoader::shareTextLoader() {
  static TextLoader* instance = [] {
    auto* loader = new TextLoader();
    loader->parse(kTextFile);
    loader->init();
    return loader;
  }();
  return instance;
}

std::string TextLoader::getString(const std::string& key) { return getStringValue(key); }

void TextLoader::reload() {
  parse(kTextFile);
  init();
}
