#pragma once

namespace torvane {

class Board;
class LeftPanel;
class RightPanel;

// Places the board between its two panels, for the present orientation and stage. It cuts MoveConts short.
void AlignLevel(Board& board, LeftPanel& cont_left, RightPanel& cont_right);

// Shows the panels and slides them in from beyond the stage's edges.
void MoveConts(LeftPanel& cont_left, RightPanel& cont_right);

}  // namespace torvane
