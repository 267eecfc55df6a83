#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "map/map_manager.h"
#include "map/map_view.h"
#include "shell/config.h"
#include "support/rig.h"

namespace torvane {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MapTest : public testing::Test, public Rig {
 protected:
  using Rig::Run;
  using Edit = std::function<void(GameData&)>;

  // Launches a game with so many levels won, on data without gates but for what `edit` adds, and stays on the title.
  void Launch(int levels_won, const Edit& edit = {});
  // The same, and on to the map, where it waits for things to settle.
  void Enter(int levels_won, const Edit& edit = {});
  // Arrives as the winner of that level of the first map does. The transition is over, and nothing else has happened.
  void ComeFromWin(int level, const Edit& edit = {});
  void PresetHearts(int hearts, int seconds_ago = 0);
  // Every entry to the map from now on gets an advert whose banner is an ordinary 165 by 150 picture.
  void ServeBanner();
  // Drags the map in short steps, as a finger does, until the tag stands as near the middle of the stage as the map
  // goes. A drag towards an end stops short of it by up to a step.
  void BringToMiddle(const DisplayObject& tag);

  static MapManager& Map() { return dynamic_cast<MapManager&>(*Config::map); }
  static MapView& Island() { return Map().cont(); }
  static bool Wears(std::string_view tag, std::string_view picture);
  // The statistics records of an action that wait to be uploaded, as "level info".
  static std::vector<std::string> Records(std::string_view action);
};

}  // namespace torvane
