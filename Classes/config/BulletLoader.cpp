/*
 * Reads the bullet levels from XML and looks them up by index. Construction and reload share
 * readFile, which registers the record class, parses the file and lets init take over the list.
 */
#include "config/BulletLoader.h"

#include <cstddef>

#include "config/BulletInfo.h"
#include "config/XmlArray.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace {
const char* const kBulletsFile = "bullets.xml";
}

BulletLoader* BulletLoader::shareBullteLoader() {
  return engine::Singleton<BulletLoader>::get([] { return new BulletLoader(kBulletsFile); });
}

void BulletLoader::reload() {
  BulletLoader* loader = shareBullteLoader();
  loader->readFile();
}

BulletLoader::BulletLoader(const char* path) : path_(path ? path : "") { readFile(); }

void BulletLoader::readFile() {
  // The factory has to know the record class whenever the file is read,
  // or every record of it would be skipped.
  BulletInfo::registerRecordClass();
  loader_.parse(path_.c_str());
  init();
}

void BulletLoader::init() {
  bullets_ = loader_.getArrayValue("bullets");
  if (bullets_) return;
  engine::log("BulletLoader: %s has no list \"bullets\"; it stays empty", path_.c_str());
  // An empty list stands in for a missing one, because getBulletByLevel uses bullets_ without a
  // null check.
  bullets_ = XmlArray::create();
}

BulletInfo* BulletLoader::getBulletByLevel(int level) const {
  // The cast below would turn -1 into a huge index.
  if (level < 0) return nullptr;
  return bullets_->getObject<BulletInfo>(static_cast<std::size_t>(level));
}
