/*
 * Moves the game from one screen to the next under cover of a dark transition. CreateDark notes
 * the step and starts the fade; once the dark is opaque, DecideWhatToDo tears the old screen down,
 * clears the pointers to it and builds the next. The Game owns the current screen through screen_,
 * while the pointers in Config only refer to it. A bank from GenerateBank is the exception: it
 * lies over the current screen without replacing it, and the next change of screen removes it.
 */
#include "shell/game.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "platform/attribution.h"
#include "platform/graphics.h"
#include "shell/config.h"
#include "shell/loading_transition.h"
#include "shell/progress.h"
#include "shell/saved_game.h"

namespace torvane {
namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

// A step is carried out only if the game is at `from` when the dark is opaque. Where both places
// are the same, the screen is torn down and built afresh.
struct Game::Step {
  std::string_view name;
  Place from;
  Place to;
};

const Game::Step* Game::FindStep(std::string_view name) {
  using enum Place;
  static constexpr std::array<Step, 13> kSteps = {{{"destroy_menu", kMenu, kMap},
                                                   {"from_map_to_menu", kMap, kMenu},
                                                   {"from_map_to_level", kMap, kLevel},
                                                   {"restart_lev", kLevel, kLevel},
                                                   {"from_lev_to_map", kLevel, kMap},
                                                   {"from_map_to_map", kMap, kMap},
                                                   {"from_map_to_upgrade", kMap, kUpgrade},
                                                   {"from_upgrade_to_map", kUpgrade, kMap},
                                                   {"from_map_to_bank", kMap, kBank},
                                                   {"from_map_to_spin", kMap, kSpin},
                                                   {"from_spin_to_map", kSpin, kMap},
                                                   {"from_bank_to_map", kBank, kMap},
                                                   {"leave_level_in_the_start", kLevel, kMap}}};
  const auto* step = std::ranges::find(kSteps, name, &Step::name);
  return step == kSteps.end() ? nullptr : step;
}

void Game::Start() {
  Config::device_lang = Config::services->device.language;
  Config::InitConfig();
  if (Config::platform == TargetPlatform::kIos) Config::services->attribution.TrackLaunch();
  Config::main = this;
  LoadSavedGame();
  // Comes last, so that the menu is built with Config::main set and the saved game loaded. There
  // is no old screen to hide, hence no transition.
  CreateMenu();
}

void Game::CreateDark(std::string_view step) {
  // A step asked for during a transition is dropped, not queued.
  if (dark_) return;
  next_step_ = step;
  // An unknown name still fades to dark and back, but DecideWhatToDo then changes nothing.
  if (const Step* known = FindStep(step)) Prefetch(known->to);

  dark_ = Add<LoadingTransition>();
  dark_->alpha = 0;
  Tweens& tweens = Config::tweens();
  // The screens are swapped at half a second, when the dark is opaque. The second tween waits that
  // long, fades out and removes the dark after one second in all.
  tweens.To(*dark_, kFadeSeconds, {.alpha = 1}).Then(*this, [this] { DecideWhatToDo(); });
  tweens.To(*dark_, kFadeSeconds, {.alpha = 0}, {.delay = kFadeSeconds}).Then(*this, [this] { RemoveDark(); });
}

void Game::DarkFirst() {
  // This puts the dark under a parent other than the Game, so TakesTouch has to search for where
  // it hangs.
  if (dark_) FrontScreen().AddChild(dark_);
}

void Game::GenerateBank(int lack) {
  // Config::bank is set for a bank of either kind, so an overlay never opens over the full-screen
  // one.
  if (Config::bank) return;
  overlay_bank_ = factories_.bank();
  AddChild(overlay_bank_);
  Config::bank = overlay_bank_.get();
  Config::bank->InitBank(BankScreen::Mode::kIsolate, lack);
}

void Game::EraseBank() {
  // Leaves a full-screen bank alone: that one is held by screen_ and goes through Destroy and
  // Eraser.
  if (!overlay_bank_) return;
  overlay_bank_->EraseBank();
  Config::bank = nullptr;
  std::exchange(overlay_bank_, nullptr)->RemoveFromParent();
}

// Covers just what Config has no pointer to; Demo_Mobile::onResize aligns the other screens
// itself.
void Game::AlignUI() {
  if (dark_) dark_->AlignUI();
  if (upgrade_) upgrade_->AlignUI();
}

bool Game::IsEnteringLevel() const {
  // next_step_ keeps its value after the transition, so the name alone does not show that a level
  // is on its way.
  const Step* step = FindStep(next_step_);
  return IsInTransition() && step && step->to == Place::kLevel;
}

// Needs a screen to exist: between Eraser and Show, screen_ is null.
Screen& Game::FrontScreen() const { return overlay_bank_ ? *overlay_bank_ : *screen_; }

// Only the front screen takes touches, and during a transition only those of its objects that are
// drawn above the dark.
bool Game::TakesTouch(const Screen& screen, const DisplayObject& object) const {
  if (&FrontScreen() != &screen) return false;
  if (!dark_) return true;
  // The two meet in the nearest container that holds both; what is drawn later there lies on top.
  std::vector<const DisplayObject*> under_dark;
  // Holds the dark itself first, then its ancestors up to the root.
  for (const DisplayObject* step = dark_.get(); step; step = step->Parent()) under_dark.push_back(step);
  for (const DisplayObject* step = &object; step->Parent(); step = step->Parent()) {
    if (step == dark_.get()) return false;
    const Container& meeting = *step->Parent();
    const auto found = std::ranges::find(under_dark, &meeting);
    if (found == under_dark.end()) continue;
    // The entry before `found` is the meeting container's child that holds the dark, or the dark
    // itself. If that is child 2, an object inside child 3 takes the touch and one inside child 1
    // does not. A `found` at the start means that the object lies within the dark.
    return found != under_dark.begin() && meeting.IndexOf(*step) > meeting.IndexOf(**std::prev(found));
  }
  return false;
}

void Game::DecideWhatToDo() {
  const Step* step = FindStep(next_step_);
  // If the game is not at `from`, the current screen stays and the dark fades out over it.
  if (!step || !Destroy(step->from)) return;
  // Must run before Create, because Show overwrites screen_ without taking the old screen off the
  // stage.
  Eraser();
  ClampCurrentLevel();
  Create(step->to);
}

void Game::RemoveDark() { std::exchange(dark_, nullptr)->RemoveFromParent(); }

// The next screen's bitmap decodes while the transition fades in.
void Game::Prefetch(Place place) const {
  // cur_map and cur_lev index the data directly below. Both count from 1, so map 2 is maps[1]; a
  // cur_lev of 0 is read as level 1.
  ClampCurrentLevel();
  const MapData& map = Config::locs->maps[Config::cur_map - 1];
  Graphics& graphics = Config::services->graphics;
  switch (place) {
    case Place::kMenu: return graphics.Prefetch("title_atlas.png");
    case Place::kMap: return graphics.Prefetch(map.atlas + ".png");
    case Place::kLevel: return graphics.Prefetch(map.levels[std::max(Config::cur_lev, 1) - 1].atlas + ".png");
    case Place::kSpin: return graphics.Prefetch("spin_atlas.png");
    case Place::kBank:
    case Place::kUpgrade: return;
  }
}

// Says whether the game was at that place.
bool Game::Destroy(Place place) {
  const auto tear_down = [](auto* screen, auto teardown) {
    if (screen) (screen->*teardown)();
    return screen != nullptr;
  };
  // With the overlay gone and Config::bank null, the kBank case below can only find a full-screen
  // bank.
  EraseBank();
  switch (place) {
    case Place::kMenu: return tear_down(Config::menu, &MenuScreen::DestroyMenu);
    case Place::kMap: return tear_down(Config::map, &MapScreen::DestroyMap);
    case Place::kLevel: return tear_down(Config::lvl, &LevelScreen::EraseLevel);
    case Place::kSpin: return tear_down(Config::spin, &SpinScreen::EraseSpin);
    case Place::kBank: return tear_down(Config::bank, &BankScreen::EraseBank);
    case Place::kUpgrade: return tear_down(upgrade_, &UpgradeScreen::EraseUpgrade);
  }
  return false;
}

void Game::Create(Place place) {
  switch (place) {
    case Place::kMenu: return CreateMenu();
    case Place::kMap: return CreateMap();
    case Place::kLevel: return CreateLevel(std::max(Config::cur_lev, 1), Config::cur_map);
    case Place::kSpin: return CreateSpin();
    case Place::kBank: return CreateBank();
    case Place::kUpgrade: return CreateUpgrade();
  }
}

void Game::Eraser() {
  Config::menu = nullptr;
  Config::map = nullptr;
  Config::lvl = nullptr;
  Config::spin = nullptr;
  Config::bank = nullptr;
  upgrade_ = nullptr;
  // Releases the screen after the plain pointers are cleared, so that none of them outlives it.
  std::exchange(screen_, nullptr)->RemoveFromParent();
}

template <typename T>
T* Game::Show(Ref<T> screen) {
  screen_ = screen;
  // Index 0 puts the screen beneath the Game's other children, such as a dark that is still up.
  AddChildAt(screen, 0);
  return screen.get();
}

void Game::CreateMenu() {
  Config::cur_screen = ScreenKind::kMenu;
  Config::menu = Show(factories_.menu());
  // Config::menu is already set here, so code that runs during InitMenu can reach the menu through
  // it. The other screens follow the same order.
  Config::menu->InitMenu();
}

void Game::CreateMap() {
  Config::adv_showed = false;
  Config::FindAdvert();
  Config::cur_screen = ScreenKind::kMap;
  Config::map = Show(factories_.map());
  Config::map->InitMap();
}

void Game::CreateLevel(int level, int map) {
  Config::cur_screen = ScreenKind::kLevel;
  Config::lvl = Show(factories_.level());
  Config::lvl->InitLevel(level, map);
}

void Game::CreateSpin() {
  Config::cur_screen = ScreenKind::kSpin;
  Config::spin = Show(factories_.spin());
  Config::spin->InitSpin();
}

void Game::CreateBank() {
  Config::bank = Show(factories_.bank());
  Config::bank->InitBank(BankScreen::Mode::kFullScreen, 0);
}

void Game::CreateUpgrade() {
  // Config has no pointer to this screen, so the Game keeps its own for Destroy and AlignUI.
  upgrade_ = Show(factories_.upgrade());
  upgrade_->InitUpgrade();
}

}  // namespace torvane
