#pragma once

#include <algorithm>
#include <array>

#include "shell/arithmetic.h"
#include "shell/level_data.h"

namespace torvane {

inline constexpr int kMaxStars = 3;

// A level's points, and the stars that they have earned.
class Score {
 public:
  explicit Score(const LevelData& level) : marks_{level.star_1, level.star_2, level.star_3} {}

  // Says whether that earned a star. Points that pass two marks at once leave the second star to the next call.
  bool Add(int points) {
    points_ = SaturatingAdd(points_, points);
    if (stars_ == kMaxStars || points_ < marks_[stars_]) return false;
    ++stars_;
    return true;
  }

  int points() const { return points_; }
  int stars() const { return stars_; }
  const std::array<int, kMaxStars>& marks() const { return marks_; }
  // How far so many points go towards the third star, from 0 to 1.
  double Fraction(int points) const { return std::min(1.0, static_cast<double>(points) / marks_.back()); }

 private:
  std::array<int, kMaxStars> marks_;
  int points_ = 0;
  int stars_ = 0;
};

}  // namespace torvane
