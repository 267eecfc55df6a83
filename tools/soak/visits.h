#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"

namespace torvane {

// Counts by name. A screen goes by its own, and a window by its screen's and its kind: "map/start_level".
using Tally = std::map<std::string, long long>;

// Counts the screens and windows that come to the front, each once.
class Visits {
 public:
  // Call it at least once in the life of every window.
  void Look();

  const Tally& tally() const { return tally_; }

 private:
  void Note(DisplayObject& place, const std::string& name);

  Tally tally_;
  std::vector<std::weak_ptr<DisplayObject>> noted_;
};

// The names of all the game's screens and windows, each screen followed by its windows.
std::vector<std::string> AllPlaces();

// Those of the game's screens and windows that the tally lacks.
std::vector<std::string> Unvisited(const Tally& tally);

}  // namespace torvane
