/*
 * Answers from the machine's own clock and keeps no state.
 */
#pragma once

#include "platform/clock.h"

namespace torvane {

class SystemClock final : public Clock {
 public:
  std::int64_t NowMs() const override;
  LocalTime LocalNow() const override;
};

}  // namespace torvane
