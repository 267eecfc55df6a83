#pragma once

#include <sqlite3.h>

namespace torvane {

// While it lives, every SQLite file that the process opens lies on a disk that the test can fill and empty. A full
// disk behaves as a real one without room: files are still opened, created and read, but no byte is written to them
// and the index beside a journal cannot grow.
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

  // The file system that this one stands on.
  sqlite3_vfs* real() const { return real_; }

  bool full = false;

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
};

}  // namespace torvane
