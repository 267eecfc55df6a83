/*
 * Makes one scene for each step of each tutorial in the shipped data, so new scripts get pictures
 * without a change here. Playing a scene repeats the earlier steps from the start of the level.
 */
#include <fmt/format.h>

#include "gallery/scenes.h"
#include "support/level_play.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

// Step counts from 0, so step 0 follows nothing and shows the first instruction.
void PlayUpTo(Rig& rig, int number, int step) {
  rig.PresetProgress(number - 1);
  rig.OpenLevel(number);
  StartLevel(rig);
  for (int done = 0; done < step; ++done) FollowTutorStep(rig);
  rig.RunSeconds(2);
}

}  // namespace

std::vector<Scene> TutorialScenes() {
  const GameData data = ShippedGameData();
  std::vector<Scene> scenes;
  for (const TutorialData& script : data.tutorials) {
    // Both lev and the count before the map start at 0: with 60 levels before it, lev 2 is level
    // 63.
    const int number = data.LevelsBefore(script.map) + script.lev + 1;
    for (int step = 0; step < std::ssize(script.steps); ++step) {
      scenes.push_back(
          {fmt::format("tutorial_{:02}_{}", number, step + 1), [=](Rig& rig) { PlayUpTo(rig, number, step); }});
    }
  }
  return scenes;
}

}  // namespace torvane
