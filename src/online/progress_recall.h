#pragma once

namespace torvane {

// Asks the server what Config::fb_id has won, on any device, merges that into the progress table and uploads the scores
// that the server lacks. It never takes a star, a score or a reached level from this device. It ends in the window
// "progress_upgraded", or silently when the server does not know the id or does not answer.
void FbMemory();

}  // namespace torvane
