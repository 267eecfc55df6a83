#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "shell/save_keys.h"

namespace torvane {

class Store;

// Typed access to one of the device's stores. Writes reach the disk with the next Flush, whoever calls it.
class SaveStore {
 public:
  explicit SaveStore(Store& store) : store_(store) {}

  // Nothing when the value is absent, of another type, zero, false or the empty text.
  template <typename T>
  std::optional<T> Read(SaveKey<T> key) const;

  template <typename T>
  void Write(SaveKey<T> key, const std::type_identity_t<T>& value);

  // The stored value, or else `fallback`, which is then written.
  template <typename T>
  T Adopt(SaveKey<T> key, std::type_identity_t<T> fallback) {
    if (auto stored = Read(key)) return *std::move(stored);
    Write(key, fallback);
    return fallback;
  }

  // Makes `table` the stored object: the first call fills it from the store, if that has it, and from then on every
  // flush saves it as it stands. It must outlive this store.
  template <typename T>
  T& Bind(SaveKey<T> key, T& table) {
    if (bound_.contains(key.name)) return table;
    if (auto stored = Read(key)) table = *std::move(stored);
    bound_.emplace(key.name, [this, key, &table] { Write(key, table); });
    return table;
  }

  // False when the disk refused; the writes then wait for the next flush.
  bool Flush();

 private:
  Store& store_;
  std::map<std::string_view, std::function<void()>> bound_;
};

}  // namespace torvane
