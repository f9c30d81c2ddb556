#include "BufferedLogVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int kFrameHeaderSize = 24;            // before each page in the log
constexpr std::size_t kMaxHeld = 4u << 20;      // written at once beyond this
constexpr std::size_t kFirstHold = 256u << 10;  // taken on a log's first write (readers never write)
// The default layer writes less than 128 KiB per call (it masks the length
// with 0x1ffff and gives up on a write of none).
constexpr std::size_t kMaxWrite = 0x1f000;

// The file as the layer opens it: for a log, the buffering methods with the
// default layer's file after them; for any other file, the default layer's
// own file and methods alone.
struct LogFile {
  sqlite3_file base;  // base.pMethods: the buffering methods
  sqlite3_file* real;
  std::vector<unsigned char>* held;
  sqlite3_int64 heldAt;          // file offset of held[0]
  bool commitFrameOpen;          // the header just held was a commit frame's
  sqlite3_int64 pageExpectedAt;  // where the page of the header just held goes; -1: none
};

sqlite3_vfs* defaultVfs() { return sqlite3_vfs_find(nullptr); }

LogFile* logOf(sqlite3_file* file) { return reinterpret_cast<LogFile*>(file); }

int flush(LogFile* log) {
  const std::vector<unsigned char>& held = *log->held;
  int rc = SQLITE_OK;
  for (std::size_t done = 0; done < held.size() && rc == SQLITE_OK; done += kMaxWrite) {
    const int amount = static_cast<int>(std::min(kMaxWrite, held.size() - done));
    rc = log->real->pMethods->xWrite(log->real, held.data() + done, amount,
                                     log->heldAt + static_cast<sqlite3_int64>(done));
  }
  log->held->clear();
  return rc;
}

int logClose(sqlite3_file* file) {
  LogFile* log = logOf(file);
  const int flushed = flush(log);
  const int closed = log->real->pMethods->xClose(log->real);
  delete log->held;
  log->held = nullptr;
  return flushed != SQLITE_OK ? flushed : closed;
}

int logRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  LogFile* log = logOf(file);
  if (const int rc = flush(log); rc != SQLITE_OK) return rc;
  return log->real->pMethods->xRead(log->real, buffer, amount, offset);
}

// A commit frame's header carries the database size after the commit in its
// bytes 4 to 7; other frames carry zero there.
bool isCommitHeader(const void* data) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

int logWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  LogFile* log = logOf(file);
  // A frame is written as its header, then its page right after it; any
  // other write (the log's own header, a page rewritten in place, a shape a
  // later SQLite might use) goes straight through, after what is held.
  const bool framePage = log->pageExpectedAt >= 0 && offset == log->pageExpectedAt;
  const bool frameHeader = !framePage && amount == kFrameHeaderSize;
  log->pageExpectedAt = frameHeader ? offset + kFrameHeaderSize : -1;
  if (!framePage && !frameHeader) {
    if (const int rc = flush(log); rc != SQLITE_OK) return rc;
    return log->real->pMethods->xWrite(log->real, data, amount, offset);
  }
  std::vector<unsigned char>& held = *log->held;
  if (held.empty() || offset != log->heldAt + static_cast<sqlite3_int64>(held.size())) {
    if (const int rc = flush(log); rc != SQLITE_OK) return rc;
    if (held.capacity() == 0) held.reserve(kFirstHold);
    log->heldAt = offset;
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  held.insert(held.end(), bytes, bytes + amount);
  if (frameHeader) {
    log->commitFrameOpen = isCommitHeader(data);
    return SQLITE_OK;
  }
  // The commit frame's page is the transaction's last write: it all goes now.
  if (log->commitFrameOpen || held.size() >= kMaxHeld) {
    log->commitFrameOpen = false;
    return flush(log);
  }
  return SQLITE_OK;
}

int logTruncate(sqlite3_file* file, sqlite3_int64 size) {
  LogFile* log = logOf(file);
  if (const int rc = flush(log); rc != SQLITE_OK) return rc;
  return log->real->pMethods->xTruncate(log->real, size);
}

int logSync(sqlite3_file* file, int flags) {
  LogFile* log = logOf(file);
  if (const int rc = flush(log); rc != SQLITE_OK) return rc;
  return log->real->pMethods->xSync(log->real, flags);
}

int logFileSize(sqlite3_file* file, sqlite3_int64* size) {
  LogFile* log = logOf(file);
  if (const int rc = flush(log); rc != SQLITE_OK) return rc;
  return log->real->pMethods->xFileSize(log->real, size);
}

int logLock(sqlite3_file* file, int level) {
  LogFile* log = logOf(file);
  return log->real->pMethods->xLock(log->real, level);
}

int logUnlock(sqlite3_file* file, int level) {
  LogFile* log = logOf(file);
  return log->real->pMethods->xUnlock(log->real, level);
}

int logCheckReservedLock(sqlite3_file* file, int* reserved) {
  LogFile* log = logOf(file);
  return log->real->pMethods->xCheckReservedLock(log->real, reserved);
}

int logFileControl(sqlite3_file* file, int op, void* arg) {
  LogFile* log = logOf(file);
  if (const int rc = flush(log); rc != SQLITE_OK) return rc;
  return log->real->pMethods->xFileControl(log->real, op, arg);
}

int logSectorSize(sqlite3_file* file) {
  LogFile* log = logOf(file);
  return log->real->pMethods->xSectorSize(log->real);
}

int logDeviceCharacteristics(sqlite3_file* file) {
  LogFile* log = logOf(file);
  return log->real->pMethods->xDeviceCharacteristics(log->real);
}

// Version 1 methods: the log is never memory-mapped and holds no shared memory.
const sqlite3_io_methods kLogMethods = {1,
                                        logClose,
                                        logRead,
                                        logWrite,
                                        logTruncate,
                                        logSync,
                                        logFileSize,
                                        logLock,
                                        logUnlock,
                                        logCheckReservedLock,
                                        logFileControl,
                                        logSectorSize,
                                        logDeviceCharacteristics,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

std::size_t realOffset() { return (sizeof(LogFile) + 15) & ~std::size_t{15}; }

int vfsOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  if (!(flags & SQLITE_OPEN_WAL)) return real->xOpen(real, name, file, flags, outFlags);
  LogFile* log = logOf(file);
  std::memset(log, 0, sizeof(LogFile));
  log->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + realOffset());
  const int rc = real->xOpen(real, name, log->real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;  // base.pMethods stays null: SQLite closes nothing
  log->held = new (std::nothrow) std::vector<unsigned char>();
  if (!log->held) {
    if (log->real->pMethods) log->real->pMethods->xClose(log->real);
    return SQLITE_NOMEM;
  }
  log->pageExpectedAt = -1;
  log->base.pMethods = &kLogMethods;
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xDelete(real, name, syncDir);
}

int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xAccess(real, name, flags, result);
}

int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xFullPathname(real, name, size, out);
}

int vfsRandomness(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xRandomness(real, size, out);
}

int vfsSleep(sqlite3_vfs* vfs, int microseconds) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xSleep(real, microseconds);
}

int vfsCurrentTime(sqlite3_vfs* vfs, double* now) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xCurrentTime(real, now);
}

int vfsLastError(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return real->xGetLastError ? real->xGetLastError(real, size, out) : 0;
}

int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  if (real->iVersion >= 2 && real->xCurrentTimeInt64) return real->xCurrentTimeInt64(real, now);
  double days = 0;
  const int rc = real->xCurrentTime(real, &days);
  *now = static_cast<sqlite3_int64>(days * 86400000.0);
  return rc;
}

const char* registerLayer() {
  static sqlite3_vfs layer;
  sqlite3_vfs* real = defaultVfs();
  if (!real) return nullptr;
  layer.iVersion = 2;
  layer.szOsFile = static_cast<int>(realOffset()) + real->szOsFile;
  layer.mxPathname = real->mxPathname;
  layer.zName = "buffered-log";
  layer.pAppData = real;
  layer.xOpen = vfsOpen;
  layer.xDelete = vfsDelete;
  layer.xAccess = vfsAccess;
  layer.xFullPathname = vfsFullPathname;
  // Loadable extensions are not used: no dynamic loading through this layer.
  layer.xRandomness = vfsRandomness;
  layer.xSleep = vfsSleep;
  layer.xCurrentTime = vfsCurrentTime;
  layer.xGetLastError = vfsLastError;
  layer.xCurrentTimeInt64 = vfsCurrentTimeInt64;
  return sqlite3_vfs_register(&layer, 0) == SQLITE_OK ? layer.zName : nullptr;
}

}  // namespace

const char* BufferedLogVfs::name() {
  static const char* const registered = registerLayer();
  return registered;
}
