/*
 * Sets up one play of a level and runs its input and its frame loop. InitLevel depends on its
 * order: the place picks the level's data, the data makes the rules, and the board and the layers
 * are then built on these. Under a tutorial play starts at once, otherwise the "begin_level"
 * window comes first. While a window is open it gets the touches; without one, a touch on a cell
 * or a booster must pass the tutorial's check before it reaches the board or the boosters. The
 * window hooks clear and set `running_`, and Framer does nothing while it is false.
 */
#include "level/level_manager.h"

#include <array>

#include "board/board.h"
#include "level/boosters.h"
#include "level/floating_texts.h"
#include "level/garden.h"
#include "level/level_layout.h"
#include "level/tutorial.h"
#include "online/score_panel.h"
#include "shell/booster_stock.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace torvane {
namespace {

constexpr int kSwipeDistance = 30;

// The three tunes take turns from level to level.
void PlayNextTrack() {
  constexpr std::array<std::string_view, 3> kTracks = {"fon", "fon_2", "fon_3"};
  // The stored number picks the tune to play now, and its successor is written back: 1 leaves 2, 2
  // leaves 3, and 3 wraps round to 1, as 3 % 3 + 1. Any other stored number counts as 3, so the
  // index stays within the array.
  const int stored = Config::my_so->Adopt(key::kTrackChange, 1);
  const int track = stored == 1 || stored == 2 ? stored : 3;
  Config::my_so->Write(key::kTrackChange, track % 3 + 1);
  Config::lev_mus = kTracks[track - 1];
  PlayMusic(Config::lev_mus);
}

void AdoptSavedValues() {
  Config::game_cnt = Config::my_so->Adopt(key::kGameCnt, Config::game_cnt);
  AdoptSoundSwitch();
  AdoptMusicSwitch();
  OpenBoosterStock();
}

}  // namespace

LevelManager::LevelManager() : LevelScreen({.dim_layer = false, .notice = {.endless = NoticeStyle::Endless::kNever}}) {
  // Play stops before a window opens and goes on when none is left.
  winds.hooks = {.before_open = [this] { running_ = false; },
                 .after_disposal = [this] { boosters_->UseInstantBuff(); },
                 .on_empty = [this] { running_ = true; }};
  AddWindowControls();
}

// Defined here because the unique_ptr members need Board and Boosters as complete types to delete
// them, and the header only declares those classes.
LevelManager::~LevelManager() = default;

void LevelManager::InitLevel(int level_in_map, int map) {
  data_ = Config::locs;
  // The arguments count from 1, the place from 0. With 20 levels before this map, its level 3 gets
  // the global number 23. level() looks the data up through `place_`, so nothing may call it
  // before this line.
  place_ = {.cur_map = map - 1, .cur_loc = level_in_map - 1, .number = data_->LevelsBefore(map - 1) + level_in_map};
  Config::CreatePocket(std::to_string(place_.number), "startLevel");
  Config::checkInternetConnection();
  // Ahead of PlayNextTrack, so that the saved music switch has been read when the tune starts.
  AdoptSavedValues();
  PlayNextTrack();

  atlas_ = Config::CreateAtlas(level().atlas, level().xml);
  // The score and limit blocks of the left panel keep references into the rules. So the rules come
  // before the layers and must not be emplaced anew while the panel lives.
  rules_.emplace(level());
  CreateBase();
  CreateLayers();
  AlignUI();
  Listen();

  if (tutorial_->IsActive()) {
    StartPlay();
  } else {
    // StartPlay brings the panels back through MoveConts.
    cont_left_->visible = cont_right_->visible = false;
    CreateWindow("begin_level");
  }
  Config::my_so->Flush();
}

void LevelManager::AlignUI() {
  garden_->AlignUI();
  CoverStage(*dark_);
  AlignLevel(*board_, *cont_left_, *cont_right_);
  // After AlignLevel, because the tutorial's hole is measured from where the board and the panels
  // now stand.
  tutorial_->AlignUI();
  texts_->AlignUI();
  LevelScreen::AlignUI();
  TuckUnderFriends();
}

// The swipe distance is scaled once, here, and cut to a whole number: a total scale of 1.25 makes
// 37 of 37.5.
void LevelManager::CreateBase() {
  board_ = std::make_unique<Board>(BoardSetup{.level = level(),
                                              .listener = *this,
                                              .tweens = Config::tweens(),
                                              .random = Config::random,
                                              .screen = *this,
                                              .atlas = atlas_,
                                              .common_atlas = Config::atlas,
                                              .font = Config::font,
                                              .cell_bonus = data_->score_bonus.cell,
                                              .unite_bonus = data_->score_bonus.unite,
                                              .move_dist = static_cast<int>(kSwipeDistance * Config::total_scale)});
}

// Layers added later lie above earlier ones, so the order of these calls is the order on the
// screen. The boosters are made last because they are handed the panels, the flights and the cover
// created above them.
void LevelManager::CreateLayers() {
  garden_ = Add<Garden>(atlas_["garden_back"]);
  Config::main->DarkFirst();
  cont_left_ = Add<LeftPanel>(*rules_, atlas_);
  dark_ = AddCover("dark");
  dark_->alpha = 0;
  for (const auto& layer : {board_->par_cont(), board_->char_cont(), board_->buff_cont()}) AddChild(layer);
  cont_right_ = Add<RightPanel>(*data_, level(), place_.number);
  // The last item to land may decide the level, whether or not a window is open.
  flights_ = Add<GoalFlights>(*rules_, *cont_left_, *data_, *this, [this] { board_->ResumeSettle(); });
  texts_ = Add<FloatingTexts>(*board_, data_->part_star);
  // The overlay looks these anchors up by DarkMode, so their order has to agree with that enum. It
  // also takes the parent of the third for the right panel.
  tutorial_ =
      Add<Tutorial>(*board_, TutorAnchors{board_->char_cont().get(), cont_left_.get(), &cont_right_->int_cont()});
  tutorial_->CheckTutorActive(*data_, place_.cur_map, place_.cur_loc);
  boosters_ = std::make_unique<Boosters>(Boosters::Setup{.screen = *this,
                                                         .board = *board_,
                                                         .limit = rules_->limit,
                                                         .limit_panel = cont_left_->limit(),
                                                         .cont_right = *cont_right_,
                                                         .flights = *flights_,
                                                         .dark = *dark_});
}

void LevelManager::StartPlay() {
  garden_->Defocus();
  MoveConts(*cont_left_, *cont_right_);
  board_->RunStartAnim();
  running_ = true;
}

void LevelManager::Victory() {
  // A repeated call would save the result and open the window a second time.
  if (std::exchange(won_, true)) return;
  board_->End();
  boosters_->StopBuff();
  SaveVictory(place_, rules_->score);
  CreateWindow("victory");
  // Only now is there a window for this to find.
  TuckUnderFriends();
}

// In landscape the victory window's friends' column lies over the left panel, which at full size is the wider: what the
// column's backdrop leaves uncovered would stand beside the column's rim as a second one.
void LevelManager::TuckUnderFriends() {
  // `friends` stays null without a victory window, and also when the window's content is no
  // ScorePanel. The panel is then given no bounds, just as in portrait.
  const WindowPattern* window = winds.Find("victory");
  const auto* friends = window ? dynamic_cast<const ScorePanel*>(window->pic_cont.get()) : nullptr;
  cont_left_->ShowWithin(friends && !Config::IsPortrait() ? std::optional(friends->backdrop()) : std::nullopt);
}

void LevelManager::FailLevel() {
  CreateWindow("fail");
  Config::my_so->Flush();
}

void LevelManager::onTouch(const Touch& touch) {
  // Ahead of the window check, so that a drag still ends if a window has opened before the finger
  // lifts.
  if (touch.phase == TouchPhase::kEnded) board_->EndDrag();
  if (!winds.IsEmpty()) return onLevelWindowTouch(touch);
  if (touch.phase == TouchPhase::kMoved) board_->HandleMove(touch.position);
  if (touch.phase != TouchPhase::kBegan) return;
  if (DisplayObject* control = ControlUnder(touch)) HandleTouch(*control, touch.position);
}

// Unlike those of the windows, these controls act as soon as the finger is down.
void LevelManager::HandleTouch(DisplayObject& control, Vec2 position) {
  if (const std::optional<Cell> cell = Board::CellOf(&control)) return TouchCell(*cell, position);
  if (control.name == "buff") return TapBooster(control);
  if (control.name == "quit_buff") return boosters_->StopBuff();
  if (control.name == "mascot") return tutorial_->TapMascot();
  if (control.name == "settings") return CreateWindow("settings_panel");
}

void LevelManager::TouchCell(Cell cell, Vec2 position) {
  // This is more than a question: a listed tap ends the tutorial's step. So ask once for a touch,
  // and only when the touch is about to be passed on.
  if (!tutorial_->CheckTutorZones(cell)) return;
  if (boosters_->IsSelecting()) {
    boosters_->RunBuff(cell, position);
  } else {
    board_->TouchCell(cell, position);
  }
}

void LevelManager::TapBooster(DisplayObject& control) {
  auto& button = dynamic_cast<BuffBtn&>(control);
  // Read before CheckBooster, which may end the last step and with it the tutorial; IsActive would
  // then already be false.
  const bool taught = tutorial_->IsActive();
  if (!tutorial_->CheckBooster(button.booster.id)) return;
  // The step is over even when pending work makes the button ignore the tap; the treat waits for the next use.
  if (taught) boosters_->tut_buff = true;
  if (boosters_->TakesTaps()) boosters_->Tap(button);
}

// A notice that opens here stops the loop from the next frame on; this one runs to its end.
void LevelManager::Framer() {
  if (!running_) return;
  if (notice_delay_.Tick()) winds.CheckNotifs();
  // The clock stands still during a reshuffle, because Tick is not even called then. It returns
  // true just in the frames that take a second off, so the label is not rewritten in between.
  if (!board_->IsReshuffling() && rules_->limit.Tick()) cont_left_->limit().UpdateTime();
  // A verdict that had to wait for flying items.
  if (!rules_->HasItemsInFlight()) board_->ResumeSettle();
  board_->Framer();
}

}  // namespace torvane
