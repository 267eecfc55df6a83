#pragma once

namespace torvane {

// Acts once per save: a player who is logged in on Android at that moment gets a new progress table, into which the
// levels that the game server knows are then recalled.
void ResyncProgressOnce();

}  // namespace torvane
