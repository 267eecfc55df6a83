/*
 * Gives a logged-in Android player a fresh progress table once and then asks for the player's id
 * with fb_recall set, using a number in the save to remember that this was done.
 */
#include "screens/title/progress_resync.h"

#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kResyncDue = 2;
constexpr int kResyncDone = 3;

void RunOtkat() {
  Config::map_save = Config::map_save_origin = Config::CreateMapSaveOrigin();
  Config::my_so->Flush();
  Config::fb_recall = true;
  Config::GetMyId();
}

}  // namespace

void ResyncProgressOnce() {
  if (Config::my_so->Adopt(key::kBugChecked, kResyncDue) != kResyncDue) return;
  // Marked as done before login and platform are looked at, so a player who fails either test does
  // not get another turn later.
  Config::my_so->Write(key::kBugChecked, kResyncDone);
  if (Config::IsFb() && Config::platform == TargetPlatform::kAndroid) RunOtkat();
}

}  // namespace torvane
