/*
 * Builds the friends' score panel beside a level window and fills it when the scores arrive. The
 * constructor lays the panel out at rest, and SlideIn reads that position as the end of its
 * motion, so the layout has to come first. ShowScores rebuilds the rows and leaves their placing
 * to AlignScrollCont, which AlignUI also reaches through AlignScore. Answers enter through
 * CreateLevelScore, which finds the panel that still waits for them.
 */
#include "online/score_panel.h"

#include <algorithm>

#include "online/friend_name.h"
#include "online/list_window.h"
#include "shell/config.h"
#include "shell/scroll_list.h"
#include "shell/window_frame.h"

namespace torvane {
namespace {

constexpr double kColumnWidth = 180;
constexpr double kStripHeight = 105;
constexpr double kBeyondStage = 64;  // The frame's side against the stage's edge lies this far out of sight.
constexpr double kPictureSide = 75;
constexpr double kPlaceholderSide = 80;
constexpr double kTextSize = 20;
// A name keeps the size of the texts beside it, which across the foot of the stage is the smallest that the lists draw,
// and one line: there a second would pass the stage's edge, and down the column it would be drawn smaller than the
// names beside it. A longer name is cut.
constexpr NameFit kNameFit{.size = kTextSize, .smallest_size = kTextSize, .max_lines = 1};
// In the body's units. Down the column a name ends short of the frame's wall.
constexpr Vec2 kStripNameBox{120, 60};
// At x 80 and 110 wide the name ends at 190, which the column's scale of 0.8 and the list's x of 2
// turn into 154, while the body ends at 164.
constexpr Vec2 kColumnNameBox{110, 60};

}  // namespace

ScorePanel& ScorePanel::AddTo(WindowPattern& window, int level) {
  const auto panel = std::make_shared<ScorePanel>(level);
  window.name = "friends";
  window.vert_offset = -40;
  window.pic_cont = panel;
  panel->SlideIn();
  return *panel;
}

ScorePanel::ScorePanel(int level)
    : level(level),
      frame_(Add<WindowFrame>()),
      scroll_cont_(Add<ScrollList>()),
      invite_button_(AddButton("init_invite", "", {.picture = "fb_quad"})),
      invite_label_(AddText("invite_friends", {})) {
  invite_button_->AnchorAt(kTopLeft);
  // The backdrop drags the list of whichever window has the list role, which the invitation window takes over.
  frame_->OnTouch(*this, [this](const Touch& touch) {
    if (const auto* screen = dynamic_cast<const Screen*>(Parent())) {
      FollowInListWindow(*screen, touch, ScrollList::Grip::kAtOnce);
    }
  });
  AlignScore();
}

void ScorePanel::RunScore() const { Config::AskScore(level, Config::frs); }

void ScorePanel::ShowScores(std::vector<FriendScore> scores) {
  // An empty answer leaves the rows already listed as they were.
  if (scores.empty()) return;
  rows_.clear();
  scroll_cont_->scroll_body->RemoveChildren();

  // Sorts by the number, while the rows print the separate text `score`; equal values keep the
  // order in which they came.
  std::ranges::stable_sort(scores, std::greater(), &FriendScore::value);
  for (const FriendScore& entry : scores) {
    // The search runs from the back, so of two friend records with one id the later one gives the
    // name and picture. An entry that is neither the player's nor a friend's gets no row.
    const auto row = std::ranges::find(Config::frs.rbegin(), Config::frs.rend(), entry.fb_id, &FriendRow::id);
    if (entry.fb_id == Config::fb_id) {
      AddRow(Config::ava_tex, Config::Text("you_text"), entry.score);
    } else if (row != Config::frs.rend()) {
      AddRow(row->picture ? row->picture->region() : Region(), row->name, entry.score);
    }
  }
  AlignScrollCont();
}

void ScorePanel::AlignUI() {
  // A slide still running would go on toward the old rest position and undo the new layout.
  Config::tweens().Remove(*this);
  AlignScore();
}

void ScorePanel::SlideIn() {
  const Vec2 rest = Position();
  // In landscape the panel starts at x -180, which puts the frame's right edge, at 180 inside the
  // panel, exactly on the stage's left edge: out of sight.
  MoveTo(Config::IsPortrait() ? Vec2{0, kStageHeight} : Vec2{-kColumnWidth, 0});
  Config::tweens().To(*this, 0.5, {.x = rest.x, .y = rest.y});
}

void ScorePanel::AddRow(const Region& picture, std::string_view player, std::string_view score) {
  Panel& body = *scroll_cont_->scroll_body;
  const Row& row = rows_.emplace_back(
      Row{.picture = body.AddPicture(picture ? picture : Config::atlas["boost_new_4"], {.anchor = kTopLeft}),
          .player = std::string(player),
          .name = body.AddLabel(player, {.box = kStripNameBox, .size = kTextSize, .anchor = kTopLeft}),
          .score = body.AddLabel(score, {.box = {66, 40}, .size = kTextSize, .anchor = kTopLeft})});
  const double side = picture ? kPictureSide : kPlaceholderSide;
  row.picture->SetSize({side, side});
}

void ScorePanel::AlignScore() {
  const double space = Config::space;
  Rect body;
  if (Config::IsPortrait()) {
    MoveTo({0, kStageHeight - kStripHeight});
    frame_->Fit({0, 0, space, kStripHeight + kBeyondStage}, 0.5);
    body = {10, 8, space - 20, 97};
    invite_button_->MoveTo({30, 19});
    ScaleToWidth(*invite_button_, 52);
    invite_label_->SetBox({76, 34});
    invite_label_->SetFontSize(12);
    invite_label_->SetAlign(Align::kCenter);
    invite_label_->MoveTo({56, 87.25});
    scroll_cont_->MoveTo({110, 21});
    scroll_cont_->SetClip({-20, 0, space - 120, 200}, ScrollList::Axis::kHorizontal, space - 140);
    scroll_cont_->scroll_body->SetScale(0.6);
  } else {
    MoveTo({0, 0});
    frame_->Fit({-kBeyondStage, 0, kColumnWidth + kBeyondStage, kStageHeight}, 0.8);
    body = {0, 13, 164, 614};
    invite_button_->MoveTo({0, 30});
    ScaleToWidth(*invite_button_, 65);
    invite_label_->SetBox({70, 60});
    invite_label_->SetFontSize(18);
    invite_label_->SetAlign(Align::kLeft);
    invite_label_->MoveTo({120, 60});
    scroll_cont_->MoveTo({2, 95});
    scroll_cont_->SetClip({-30, 0, 240, 515}, ScrollList::Axis::kVertical, 515);
    scroll_cont_->scroll_body->SetScale(0.8);
  }
  frame_->FitBody(body);
  // Taken while the panel stands at rest; measured during the slide it would give a passing
  // position.
  backdrop_ = ToParent().Enclose(body);
  invite_label_->CenterPivot();
  AlignScrollCont();
}

void ScorePanel::AlignScrollCont() {
  const bool across = Config::IsPortrait();
  Vec2 corner;
  for (const Row& row : rows_) {
    row.name->SetBox(across ? kStripNameBox : kColumnNameBox);
    FitName(*row.name, row.player, kNameFit);
    row.picture->MoveTo(corner);
    row.name->MoveTo(corner + (across ? Vec2{-21, 85} : Vec2{80, -10}));
    row.score->MoveTo(corner + (across ? Vec2{5, 63} : Vec2{80, 30}));
    row.name->SetAlign(across ? Align::kCenter : Align::kLeft);
    row.score->SetAlign(across ? Align::kCenter : Align::kLeft);
    // The step is in the body's units: 120 at scale 0.6 sets rows 72 apart along the strip, and 80
    // at 0.8 sets them 64 apart down the column.
    corner += across ? Vec2{120, 0} : Vec2{0, 80};
  }
}

void CreateLevelScore(Screen& screen, int level, const std::vector<FriendScore>& scores) {
  const WindowPattern* window = ListWindow(screen);
  auto* panel = window ? dynamic_cast<ScorePanel*>(window->pic_cont.get()) : nullptr;
  // Scores asked for at level 12 may arrive once the window shows level 13, and then must not fill
  // its list.
  if (panel && panel->level == level && !window->IsClosing()) panel->ShowScores(scores);
}

}  // namespace torvane
