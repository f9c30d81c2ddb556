#include "config/TextLoader.h"

namespace {

const char* const kTextFile = "text.xml";

TextLoader*& instanceSlot() {
  static TextLoader* instance = nullptr;
  return instance;
}

}  // namespace

TextLoader* TextLoader::shareTextLoader() {
  TextLoader*& instance = instanceSlot();
  if (!instance) {
    instance = new TextLoader();
    instance->parse(kTextFile);
    instance->init();
  }
  return instance;
}

std::string TextLoader::getString(const std::string& key) { return getStringValue(key); }

void TextLoader::reload() {
  TextLoader*& instance = instanceSlot();
  if (!instance) {
    shareTextLoader();
    return;
  }
  instance->parse(kTextFile);
  instance->init();
}
