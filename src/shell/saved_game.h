#pragma once

namespace torvane {

// The three stages in which start-up fills Config from the stores. Whatever is missing or unusable takes its default.

void LoadLanguage();

// The game data and the strings: the downloaded ones if they pass their check, otherwise the embedded ones.
void LoadGameData();

// Progress, coins, timers and social ids. Flushes the main store.
void LoadSavedGame();

}  // namespace torvane
