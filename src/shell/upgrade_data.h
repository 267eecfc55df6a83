#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

struct DataContext;

// One upgrade of the castle-defence prototype.
struct UpgradeData {
  struct State {
    double val = 0;
    int cost = 0;  // Of reaching this level.
  };

  std::string id;
  std::string pic;
  std::string title;
  std::string desc;
  std::string value_name;
  std::vector<State> states;  // One for each level; never empty.
};

// Throws DataError.
std::vector<UpgradeData> ParseUpgrades(std::string_view xml, const DataContext& context);

}  // namespace torvane
