#pragma once

#include <string>
#include <string_view>

#include "shell/panel.h"
#include "shell/upgrade_data.h"

namespace torvane {

// One row of the upgrade list: what the upgrade does, its value and, below its top level, the next one and its price.
class Tab : public Panel {
 public:
  // A buy button's name is this and its row's number.
  static constexpr std::string_view kBuyPrefix = "buy_";

  // `upgrade` must outlive the row. Levels count from 1 and lie within its states.
  Tab(int index, const UpgradeData& upgrade, int level);

  // Shows another level.
  void Up(int level);

  const int num;
  const std::string id;
  int cost = 0;  // Of the next level; 0 at the top.

 private:
  void AddValue(double value, double center_x);

  const UpgradeData& upgrade_;
  Ref<Panel> values_;
};

}  // namespace torvane
