#pragma once

#include <memory>

namespace torvane {

// A weak token that says on whose behalf a callback was registered. A callback whose owner is not alive never fires.
// A Lifetime and a display object both convert to one. A default Owner is dead.
class Owner {
 public:
  Owner() = default;

  bool IsAlive() const { return !token_.expired(); }

 private:
  friend class Lifetime;
  explicit Owner(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  std::weak_ptr<const void> token_;
};

// A member that makes its holder an owner: the tokens it hands out die with it.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  operator Owner() const {
    if (!token_) token_ = std::make_shared<char>();
    return Owner(token_);
  }

  // Cancels everything registered so far. Tokens taken afterwards are alive.
  void Renew() { token_.reset(); }

 private:
  mutable std::shared_ptr<const void> token_;
};

}  // namespace torvane
