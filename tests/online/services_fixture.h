#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/rig.h"
#include "support/screenshot.h"

namespace torvane {

// The game with a title, a map and a level that only note what the services ask of them, such as "map logout" for a
// window or "title RemoveBlock".
class ServicesTest : public testing::Test, public Rig {
 protected:
  using Rig::Run;

  ServicesTest();

  // The calls since this was last asked.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // Logs in from the screen that is showing, and lets the social network answer.
  void LogIn();
  // The game's own data as the server's main data file, with one piece of it changed.
  std::string MainData(const std::string& from = "", const std::string& to = "") const;

  std::vector<std::string> calls;
};

// `text` with the first `from` replaced; throws when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace torvane
