#pragma once

#include <string>
#include <vector>

#include "shell/screen.h"
#include "shell/social_records.h"

namespace torvane {

class ScrollList;
class WindowFrame;

// The friends' scores on one level, beside its start or victory window: a column at the left edge in landscape and a
// strip along the bottom in portrait. It also has the "init_invite" button.
class ScorePanel final : public SidePanel {
 public:
  // Gives `window` a panel for the level of that global number, and slides it in.
  static ScorePanel& AddTo(WindowPattern& window, int level);

  explicit ScorePanel(int level);

  // Asks for the scores; they arrive through CreateLevelScore.
  void RunScore() const;
  // Lists the player and the friends among `scores`, highest first.
  void ShowScores(std::vector<FriendScore> scores);

  void AlignUI() override;

  ScrollList& list() const { return *scroll_cont_; }
  // Where the backdrop lies on the stage once the panel has slid in. It hides all that lies beneath it.
  const Rect& backdrop() const { return backdrop_; }

  const int level;

 private:
  struct Row {
    Ref<Image> picture;
    std::string player;
    Ref<TextField> name;
    Ref<TextField> score;
  };

  void SlideIn();
  void AddRow(const Region& picture, std::string_view player, std::string_view score);
  void AlignScore();
  void AlignScrollCont();

  Ref<WindowFrame> frame_;
  Ref<ScrollList> scroll_cont_;
  Ref<Button> invite_button_;
  Ref<TextField> invite_label_;
  std::vector<Row> rows_;
  Rect backdrop_;
};

// Hands a level's scores to the panel that waits for them on `screen`. They are dropped unless its window is the list
// window, open and for that level.
void CreateLevelScore(Screen& screen, int level, const std::vector<FriendScore>& scores);

}  // namespace torvane
