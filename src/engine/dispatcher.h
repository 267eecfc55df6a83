#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace torvane {

// Runs callbacks so that whatever they let go of, their own object included, is freed only when they have returned.
class Dispatcher {
 public:
  template <typename Callback, typename... Args>
  void Run(Callback&& callback, Args&&... args) {
    const Scope scope(*this);
    callback(std::forward<Args>(args)...);
  }

  // Holds the object until the running callback returns; outside a callback, not at all.
  void FreeLater(std::shared_ptr<const void> object) {
    if (depth_ > 0) released_.push_back(std::move(object));
  }

 private:
  struct Scope {
    explicit Scope(Dispatcher& running) : dispatcher(running) { ++dispatcher.depth_; }
    ~Scope() {
      if (--dispatcher.depth_ == 0) std::exchange(dispatcher.released_, {}).clear();
    }
    Dispatcher& dispatcher;
  };

  int depth_ = 0;
  std::vector<std::shared_ptr<const void>> released_;
};

}  // namespace torvane
