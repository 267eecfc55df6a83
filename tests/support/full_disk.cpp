/*
 * Registers a default SQLite file system that forwards its calls to the previous default, and
 * refuses writes and growth of the shared-memory index while `full` is set. Open places a File
 * wrapper in front of the real file and gives SQLite the kMethods table, whose functions find the
 * real file through that wrapper. Other results, errors included, come back from the real system
 * unchanged.
 */
#include "support/full_disk.h"

#include <cerrno>
#include <stdexcept>

namespace torvane {
namespace {

// A file of the real system, held right behind its wrapper.
struct File {
  // Must stay the first member: SQLite holds a pointer to this part only, and Of casts it back to
  // the whole File.
  sqlite3_file base;
  // Points at the flag in FullDisk instead of copying it, so filling or emptying the disk also
  // affects files that are already open.
  const bool* full;
  // Lies in the same block of memory as the wrapper, so it is never freed on its own.
  sqlite3_file* real;
};

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); }

int Read(sqlite3_file* file, void* into, int size, sqlite3_int64 at) {
  return RealMethods(file).xRead(Real(file), into, size, at);
}

// Refuses the write as a whole, even one that would only replace bytes the file already has.
int Write(sqlite3_file* file, const void* from, int size, sqlite3_int64 at) {
  if (*Of(file).full) return SQLITE_FULL;
  return RealMethods(file).xWrite(Real(file), from, size, at);
}

// Truncating and syncing need no new room, so they go through on a full disk as well.
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return RealMethods(file).xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return RealMethods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return RealMethods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) { return RealMethods(file).xCheckReservedLock(Real(file), out); }
int FileControl(sqlite3_file* file, int op, void* arg) { return RealMethods(file).xFileControl(Real(file), op, arg); }
int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); }

// The index grows by writing to it, which a full disk refuses as the real system does: an I/O error with errno set.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
  // With `extend` at 0 the real system maps a region that exists, but answers SQLITE_OK and a null
  // pointer for one that does not.
  const int result = RealMethods(file).xShmMap(Real(file), region, size, *Of(file).full ? 0 : extend, mapped);
  // Only a region that is missing, was to be created and met a full disk goes on to the error. If
  // the index holds just region 0, mapping that still works when full, while region 1 with
  // `extend` set comes back null and fails. A null without `extend` is a normal answer to the
  // caller.
  if (result != SQLITE_OK || *mapped || !extend || !*Of(file).full) return result;
  errno = ENOSPC;
  return SQLITE_IOERR_SHMSIZE;
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return RealMethods(file).xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return RealMethods(file).xShmUnmap(Real(file), remove); }
int Fetch(sqlite3_file* file, sqlite3_int64 at, int size, void** mapped) {
  return RealMethods(file).xFetch(Real(file), at, size, mapped);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 at, void* mapped) {
  return RealMethods(file).xUnfetch(Real(file), at, mapped);
}

// Version 3 tells SQLite that the table reaches as far as xFetch and xUnfetch. The real file's
// table must reach as far, since the functions above call its entries directly.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

const FullDisk& DiskOf(sqlite3_vfs* vfs) { return *static_cast<const FullDisk*>(vfs->pAppData); }
// The real system must be handed its own sqlite3_vfs as first argument, not the wrapping one,
// because it may read its private data from it.
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return DiskOf(vfs).real(); }

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  File& wrapper = Of(file);
  // SQLite calls xClose on any file whose pMethods is set, even after a failed open, so this stays
  // null until the real file is known to need closing.
  wrapper.base.pMethods = nullptr;
  wrapper.full = &DiskOf(vfs).full;
  // The first byte after the wrapper; the constructor's szOsFile reserves the room there.
  wrapper.real = reinterpret_cast<sqlite3_file*>(&wrapper + 1);
  const int result = RealVfs(vfs)->xOpen(RealVfs(vfs), name, wrapper.real, flags, out_flags);
  // Follows the real file and not `result`: if a failed open left methods behind, SQLite's xClose
  // must still reach the real file.
  if (wrapper.real->pMethods) wrapper.base.pMethods = &kMethods;
  return result;
}

int Delete(sqlite3_vfs* vfs, const char* name, int sync) { return RealVfs(vfs)->xDelete(RealVfs(vfs), name, sync); }
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int microseconds) { return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds); }
int CurrentTime(sqlite3_vfs* vfs, double* now) { return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), now); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) { return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), now);
}

}  // namespace

// Looks up the default before this object registers itself; afterwards the search would find this
// one, and the calls would go round in a circle.
FullDisk::FullDisk() : real_(sqlite3_vfs_find(nullptr)) {
  if (!real_) throw std::runtime_error("SQLite has no file system");
  // SQLite allocates szOsFile bytes for each file, so the sum covers the wrapper and the real file
  // behind it: a File of 24 bytes and a real size of 120 make 144, with the real file at byte 24.
  vfs_ = {.iVersion = 2,
          .szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile,
          .mxPathname = real_->mxPathname,
          .zName = "full-disk",
          .pAppData = this,
          .xOpen = Open,
          .xDelete = Delete,
          .xAccess = Access,
          .xFullPathname = FullPathname,
          .xRandomness = Randomness,
          .xSleep = Sleep,
          .xCurrentTime = CurrentTime,
          .xGetLastError = GetLastError,
          .xCurrentTimeInt64 = CurrentTimeInt64};
  // The 1 makes it the default, which connections that name no file system use. SQLite keeps the
  // address of `vfs_`, so the object must not move.
  sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through it have to be closed by now, since their files still point at `full`.
FullDisk::~FullDisk() { sqlite3_vfs_unregister(&vfs_); }

}  // namespace torvane
