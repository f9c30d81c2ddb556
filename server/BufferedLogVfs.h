#pragma once

// A file layer for SQLite over the system's default one, which gathers the
// frames a transaction appends to the write-ahead log and writes them with
// one system call when the commit frame is complete, instead of two calls
// per page. Nothing else changes: the frames reach the file before the
// commit is published to readers (SQLite publishes it only after its last
// frame is written), any read, size query, truncation or sync of the log
// writes what is held first, and every other file is the default layer's own.
class BufferedLogVfs {
 public:
  // Registers the layer (once, not as the default) and returns its name, for
  // sqlite3_open_v2; null when it cannot be registered, in which case the
  // default layer is to be used.
  static const char* name();
};
