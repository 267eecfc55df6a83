#pragma once

#include "shell/data_element.h"
#include "shell/game_data.h"

namespace torvane {

// Reads a <tutor>, and checks that it teaches a level of `data` on which each of its steps can be ended.
TutorialData ParseTutorial(const DataElement& tutor, const GameData& data);

}  // namespace torvane
