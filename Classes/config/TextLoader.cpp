/*
 * Gives its callers one shared table of texts, parsed from the file on first use.
 */
#include "config/TextLoader.h"

#include "engine/base/Singleton.h"

namespace {

const char* const kTextFile = "text.xml";

}  // namespace

TextLoader* TextLoader::shareTextLoader() {
  return engine::Singleton<TextLoader>::get([] {
    auto* loader = new TextLoader();
    loader->parse(kTextFile);
    loader->init();
    return loader;
  });
}

std::string TextLoader::getString(const std::string& key) { return getStringValue(key); }

void TextLoader::reload() {
  // With no loader yet, creating one already parses the file, so the parse below is skipped.
  TextLoader* instance = engine::Singleton<TextLoader>::peek();
  if (!instance) {
    shareTextLoader();
    return;
  }
  instance->parse(kTextFile);
  instance->init();
}
