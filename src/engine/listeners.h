#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime.h"

namespace torvane {

// Lets a listener be removed before its owner dies. Dropping the handle leaves the listener in place.
class ListenerHandle {
 public:
  ListenerHandle() = default;
  explicit ListenerHandle(std::weak_ptr<Owner> owner) : owner_(std::move(owner)) {}

  // Takes effect at once, also in the middle of a dispatch. Harmless when there is nothing to remove.
  void Remove() {
    if (const auto owner = owner_.lock()) *owner = {};
  }

  bool IsActive() const {
    const auto owner = owner_.lock();
    return owner && owner->IsAlive();
  }

 private:
  std::weak_ptr<Owner> owner_;
};

// Callbacks that run in the order added. One added during a notification first hears the next one.
template <typename... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerHandle Add(Owner owner, Callback callback) {
    DropDead();
    const auto& entry = entries_.emplace_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(callback)}));
    return ListenerHandle(std::shared_ptr<Owner>(entry, &entry->owner));
  }

  // Hands each callback to `call` if its owner is alive at that moment. The caller keeps this list alive meanwhile.
  template <typename Call>
  void Notify(const Call& call) {
    ++depth_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (const Entry& entry = *entries_[i]; entry.owner.IsAlive()) call(entry.callback);
    }
    --depth_;
    DropDead();
  }

  int Count() const {
    int count = 0;
    for (const auto& entry : entries_) count += entry->owner.IsAlive();
    return count;
  }

 private:
  struct Entry {
    Owner owner;
    Callback callback;
  };

  void DropDead() {
    if (depth_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->owner.IsAlive(); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  int depth_ = 0;
};

}  // namespace torvane
