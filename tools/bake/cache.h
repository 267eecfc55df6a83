#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace torvane {

// A digest of everything that a result depends on, the baker's own sources included.
class CacheKey {
 public:
  explicit CacheKey(std::string_view kind);

  CacheKey& Add(std::string_view bytes);
  CacheKey& AddFile(const fs::path& file) { return Add(file.filename().string()).Add(ReadFile(file)); }

  const std::string& Text() const { return digest_; }

 private:
  std::string digest_;
};

// Results of slow steps, a folder for each key. Threads, builds and checkouts can share one cache: of those that ask
// for the same key at once, one does the work and the others wait for it.
class Cache {
 public:
  // Opens the cache and drops what has not been asked for in two weeks.
  explicit Cache(const fs::path& folder);

  // The folder that holds the result; `make` fills it when the key is new. A failed `make` leaves no result.
  fs::path Get(const CacheKey& key, const std::function<void(const fs::path& folder)>& make) const;

 private:
  fs::path folder_;
};

}  // namespace torvane
