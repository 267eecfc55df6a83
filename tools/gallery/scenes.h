#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/rig.h"

namespace torvane {

// One picture of the gallery. `play` gets a rig that has not been started and leaves the game at the moment to show.
struct Scene {
  std::string name;
  std::function<void(Rig&)> play;
};

std::vector<Scene> TitleScenes();
std::vector<Scene> MapScenes();
std::vector<Scene> LevelScenes();
std::vector<Scene> TutorialScenes();
std::vector<Scene> SpinAndBankScenes();
std::vector<Scene> UpgradeScenes();

// Before Start: logs the player in, with friends who play and friends to invite, all with pictures and scores.
void ServeFriends(Rig& rig);
// The contents of a file that the local server serves.
std::string SiteFile(const std::string& path);

}  // namespace torvane
