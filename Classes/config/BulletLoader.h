#pragma once

#include <string>

#include "config/XmlLoader.h"
#include "engine/base/Ref.h"

class BulletInfo;
class XmlArray;

// "bullets.xml": the list "bullets", one record per bullet level (the index
// is the level). A broken file is logged and leaves the list empty.
class BulletLoader {
 public:
  static BulletLoader* shareBullteLoader();
  // Reads "bullets.xml" again.
  static void reload();

  explicit BulletLoader(const char* path);
  BulletLoader(const BulletLoader&) = delete;
  BulletLoader& operator=(const BulletLoader&) = delete;

  // Takes the list from the parsed file.
  void init();

  // Never none: empty when the file has no list.
  XmlArray* getBulletList() const { return bullets_.get(); }
  // The record of a level, or none for a level the table does not reach
  // (the account's level comes from the server).
  BulletInfo* getBulletByLevel(int level) const;

 private:
  void readFile();
  std::string path_;
  XmlLoader loader_;
  engine::RefPtr<XmlArray> bullets_;
};
