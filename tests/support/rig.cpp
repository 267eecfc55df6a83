/*
 * Plays the whole game inside the test: it writes saves to a fake store, launches the app, and
 * moves a fake clock on by one frame at a time. Touches are given in stage units and turned into
 * screen pixels, and objects are found by name through the stage's own hit test. The steps that
 * wait all end up in Run, so game time passes nowhere else. Saves, device and target have to be
 * set before Start, and the calls that touch or step the game need it to have run.
 */
#include "support/rig.h"

#include <array>
#include <stdexcept>

#include "support/shipped_data.h"

namespace torvane {
namespace {

// An object counts as hidden when one of its ancestors is.
bool IsShown(const DisplayObject& object) { return object.visible && (!object.Parent() || IsShown(*object.Parent())); }

}  // namespace

void Rig::UseDevice(const TestDevice& device) {
  platform.device.screen_width = device.width;
  platform.device.screen_height = device.height;
  platform.device.dpi = device.dpi;
}

// Levels are numbered across all maps. With levels_won 5 and stars 3, levels 1 to 5 get the score
// of their third star, level 6 is open with nothing, and level 7 is closed. When any level is won,
// stars must be from 0 to 3, or at() throws.
void Rig::PresetProgress(int levels_won, int stars) {
  const GameData data = ReadGameData(assets);
  SaveStore save(store());
  ProgressTable table;
  int number = 0;
  for (const MapData& map : data.maps) {
    auto& rows = table.emplace_back();
    for (const LevelData& level : map.levels) {
      const bool won = ++number <= levels_won;
      const std::array<int, 4> marks = {0, level.star_1, level.star_2, level.star_3};
      rows.push_back({.open = number <= levels_won + 1, .stars = won ? stars : 0, .score = won ? marks.at(stars) : 0});
      if (!rows.back().open) continue;
      // Overwritten for each open level, so the player ends up at the last one. The size is the
      // map's number counted from 1, as its row is already in the table.
      save.Write(key::kRemMap, static_cast<int>(table.size()));
      save.Write(key::kPlayerX, level.qel_map_x);
      save.Write(key::kPlayerY, level.qel_map_y);
    }
  }
  save.Write(key::kMapSave, table);
  save.Write(key::kCurResult, levels_won);
  save.Write(key::kStartGift, 3);
  save.Write(key::kRated, 1);
  save.Write(key::kBugChecked, 3);
  save.Flush();
}

void Rig::Start() {
  app_.emplace(platform, screens, target);
  app_->Resize(platform.device.screen_width, platform.device.screen_height);
  app_->Activate();
}

void Rig::Restart() {
  app_.reset();
  Kill();
  Start();
}

void Rig::Resize(int width, int height) {
  platform.device.screen_width = width;
  platform.device.screen_height = height;
  app_->Resize(width, height);
}

void Rig::Go(std::string_view step) {
  // The transition takes frames to pass, so they are run until it is over.
  Config::main->CreateDark(step);
  RunUntil([] { return !Config::main->IsInTransition(); });
}

void Rig::OpenMap() {
  if (!app_) Start();
  if (Config::menu) Go("destroy_menu");
  if (Config::lvl) Go("from_lev_to_map");
  if (!Config::map) throw std::runtime_error("no short cut leads from here to the map");
}

void Rig::OpenLevel(int level) {
  OpenMap();
  // Turns the global number into a map and a level in it, both counted from 1, while LevelCount
  // counts maps from 0. If the first map had 20 levels, level 25 would become level 5 of map 2.
  int map = 1;
  while (level > Config::locs->LevelCount(map - 1)) level -= Config::locs->LevelCount(map++ - 1);
  // The new map is set before the transition starts, and no transition is made when it was already
  // the current one.
  if (std::exchange(Config::cur_map, map) != map) Go("from_map_to_map");
  Config::cur_lev = level;
  Go("from_map_to_level");
}

void Rig::EditGameData(const std::function<void(GameData&)>& edit) {
  // The copy is put in place after the edit returns, so an edit that throws leaves the game's data
  // as it was.
  auto copy = std::make_shared<GameData>(*Config::locs);
  edit(*copy);
  Config::locs = std::move(copy);
}

void Rig::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Three frames take 17 + 17 + 16 = 50 ms, so 60 frames make exactly one second in whole
    // milliseconds. frames_ runs on between calls to keep that rhythm.
    clock.now_ms += ++frames_ % 3 == 0 ? 16 : 17;
    Poll();
    if (before_frame) before_frame();
    app_->Step();
  }
}

void Rig::RunUntil(const std::function<bool()>& done, int max_frames) {
  // The condition is tested before each frame and once more after the last one allowed, so a
  // condition that already holds costs no frame.
  for (; !done(); Run(1)) {
    if (max_frames-- == 0) throw std::runtime_error("what was waited for did not happen");
  }
}

void Rig::TapAt(Vec2 at) {
  Press(at);
  Release(at);
}

void Rig::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  for (int step = 1; step <= steps; ++step) {
    // From 0 to 100 in 4 steps this gives 25, 50, 75 and 100. The last move is already at the
    // goal, so the release adds no movement.
    Move(from + (to - from) * step / steps);
    Run(1);
  }
  Release(to);
}

std::optional<Vec2> Rig::Reach(std::string_view name) const {
  std::optional<Vec2> topmost;
  // A later match replaces an earlier one, which gives the topmost as long as descendants are
  // visited from back to front.
  stage().ForEachDescendant([&](const DisplayObject& object) {
    if (const auto at = object.name == name ? Reach(object) : std::nullopt) topmost = at;
  });
  return topmost;
}

std::optional<Vec2> Rig::Reach(const DisplayObject& object) const {
  // The centre is tried first, then points a quarter of the way in from the sides, so an object
  // whose middle is covered may still be reached. For a visible part of 100 by 40 at the origin,
  // the first two are (50, 20) and (25, 20).
  constexpr std::array<Vec2, 5> kAims = {{{0.5, 0.5}, {0.25, 0.5}, {0.75, 0.5}, {0.5, 0.25}, {0.5, 0.75}}};
  // Only the part on the stage can be touched, however little of the object that is.
  const Rect seen = Rect({}, stage().size).Intersection(object.StageBounds());
  if (seen.IsEmpty()) return std::nullopt;
  for (const Vec2 aim : kAims) {
    const Vec2 at{seen.x + seen.width * aim.x, seen.y + seen.height * aim.y};
    const DisplayObject* hit = stage().HitTest(at);
    if (hit && hit->IsWithin(object)) return at;
  }
  return std::nullopt;
}

void Rig::Tap(std::string_view name) {
  const auto at = Reach(name);
  if (!at) throw std::runtime_error("no finger can reach \"" + std::string(name) + "\"; top window: " + TopWindow());
  TapAt(*at);
}

void Rig::TapAndWait(std::string_view name) {
  Tap(name);
  Wait();
}

std::vector<std::string> Rig::Windows() const {
  std::vector<std::string> kinds;
  for (const auto& window : Config::main->FrontScreen().winds.all()) {
    if (!window->IsClosing()) kinds.push_back(window->kind);
  }
  return kinds;
}

std::string Rig::TopWindow() const {
  const std::vector<std::string> kinds = Windows();
  return kinds.empty() ? "" : kinds.back();
}

bool Rig::Shows(std::string_view text) const {
  bool found = false;
  Config::main->FrontScreen().ForEachDescendant([&](const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    found = found || (field && field->text() == text && IsShown(*field));
  });
  return found;
}

// The two targets have stores of their own, so a change of target after a preset leaves the preset
// behind.
FakeStore& Rig::store() { return stores.Open(target == TargetPlatform::kIos ? "Pondrix76" : "Pondrix77"); }

std::string Rig::Saved(const std::string& key) {
  const auto value = store().flushed.find(key);
  return value == store().flushed.end() ? "" : value->second;
}

void Rig::Touch(int finger, TouchPhase phase, Vec2 at) {
  // The stage is Config::space wide and kStageHeight high, so half of either becomes half of the
  // screen's width or height.
  app_->Touch(finger, phase, static_cast<float>(at.x * Config::ScreenWidth / Config::space),
              static_cast<float>(at.y * Config::ScreenHeight / kStageHeight));
}

}  // namespace torvane
