#pragma once

namespace torvane {

// The hearts clock is just Config::hearts and Config::hearts_time, so it runs on while the game is closed. These keep
// both in step with the main store.

inline constexpr int kMaxHearts = 5;

// Reads the hearts and their clock from the store.
void AdoptHearts();

// Turns the whole periods since the clock's origin into hearts and returns the seconds until the next one. A clock set
// back gives nothing and takes nothing. Not flushed.
int CatchUpHearts();

// Whether hearts are missing and can come back.
bool AreHeartsRecovering();

// A countdown has run out: one heart comes back and, if more are missing, a new period starts now. Not flushed.
void RegainHeart();

// Both do nothing with unlimited hearts. LoseHeart also counts the failure.
void SpendHeart();
void LoseHeart();

void RefillHearts();
void GrantUnlimitedHearts();

}  // namespace torvane
