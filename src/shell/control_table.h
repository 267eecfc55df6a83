#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

#include "engine/display_object.h"

namespace torvane {

// What the controls of a screen do, by display name. The names must be literals.
class ControlTable {
 public:
  using Action = std::function<void(DisplayObject& control)>;

  // A name that is already there takes the new action.
  void Add(std::initializer_list<std::pair<std::string_view, Action>> rows) {
    for (const auto& [name, action] : rows) actions_[name] = action;
  }

  // A name that is not in the table does nothing.
  void Run(std::string_view name, DisplayObject& control) const {
    if (const auto row = actions_.find(name); row != actions_.end()) row->second(control);
  }

 private:
  std::map<std::string_view, Action> actions_;
};

}  // namespace torvane
