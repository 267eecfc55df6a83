/*
 * Keeps results in folders named by a digest of their inputs. Get locks one entry, marks it as
 * used, and runs the maker only when no result is there; opening the cache removes entries by that
 * same mark.
 */
#include "bake/cache.h"

#include <chrono>

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

namespace torvane {
namespace {

constexpr std::chrono::weeks kShelfLife{2};

// Keeps other threads and processes out of a folder for as long as it lives.
class FolderLock {
 public:
  // Each lock opens the folder anew, because flock excludes by open file: two threads sharing a
  // descriptor would not block each other. A failed open makes flock fail too.
  explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (flock(descriptor_, LOCK_EX) != 0) throw BakeError(folder, "cannot be locked");
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

CacheKey::CacheKey(std::string_view kind) : digest_(TORVANE_BAKER_DIGEST) { Add(kind); }

// Hashes the previous digest together with the new bytes, so the order and the boundaries of the
// parts count: "ab", "c" differs from "a", "bc".
CacheKey& CacheKey::Add(std::string_view bytes) {
  const std::string chained = digest_ + std::string(bytes);
  g_autofree char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, chained.data(), std::ssize(chained));
  digest_ = digest;
  return *this;
}

Cache::Cache(const fs::path& folder) : folder_(fs::absolute(folder) / "baked") {
  fs::create_directories(folder_);
  const FolderLock lock(folder_);
  const auto expiry = fs::file_time_type::clock::now() - kShelfLife;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.last_write_time() < expiry) fs::remove_all(entry);
  }
}

// The entry stays locked while `make` runs, so `make` must not ask for the same key.
fs::path Cache::Get(const CacheKey& key, const std::function<void(const fs::path&)>& make) const {
  const fs::path entry = folder_ / key.Text();
  fs::create_directory(entry);
  const FolderLock lock(entry);
  fs::last_write_time(entry, fs::file_time_type::clock::now());

  fs::path result = entry / "result";
  if (!fs::exists(result)) {
    const fs::path draft = entry / "draft";
    fs::remove_all(draft);
    fs::create_directory(draft);
    make(draft);
    // Only a finished draft gets the name that is looked for; one left by a failure is cleared by
    // the next caller.
    fs::rename(draft, result);
  }
  return result;
}

}  // namespace torvane
