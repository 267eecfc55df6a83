#pragma once

#include <functional>

#include "engine/easing.h"
#include "engine/particle_emitter.h"
#include "level/left_panel.h"
#include "shell/game_data.h"

namespace torvane {

// Counts what the board reports towards the goals, and shows it flying to the left panel. Positions are on the stage.
class GoalFlights : public Panel {
 public:
  // Items fly on top of `screen`, the level screen, over all that it holds when they set off. `landed` follows the
  // landing of the last item in the air.
  GoalFlights(LevelRules& rules, LeftPanel& cont_left, const GameData& data, Panel& screen,
              std::function<void()> landed);

  // A clay cell, a lock or a stone is gone. It counts at once, and the last one sends a trail of sparks.
  void CheckCell(GoalKind kind, Vec2 from);
  // A gem or a special item sets off at its own size, if its goal wants more, and counts on arrival.
  void CollectItem(GoalKind kind, Vec2 from);
  // A star was just earned. The first meets the score goal.
  void CheckScore();

  void Burst(Vec2 at, double seconds) { ps_->Burst(at, seconds); }

 private:
  void SendTrail(GoalRow& row, Vec2 from, double min_seconds, Ease across, Ease down);

  LevelRules& rules_;
  LeftPanel& cont_left_;
  Panel& screen_;
  std::function<void()> landed_;
  const ParticleConfig& part_fly_;
  Ref<ParticleEmitter> ps_;
};

}  // namespace torvane
