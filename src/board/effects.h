#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/board_setup.h"
#include "board/layers.h"
#include "engine/clip.h"

namespace torvane {

enum class SparkKind { kGem, kClay, kLock, kStone, kExplosion };
enum class BoardSound { kDestroy, kMerge };

// What is seen and heard on the board but has no bearing on play.
class Effects {
 public:
  Effects(const BoardSetup& setup, Layers& layers);

  // A clip that plays once and is removed after a set number of frames.
  void AddSpark(SparkKind kind, Vec2 centre);
  void AgeSparks();

  // The streak of a line blast.
  void AddBeam(Vec2 centre, Axis axis);
  // A looping sparkle, not yet in any layer.
  Ref<Clip> MakeLight(Vec2 centre) const;

  // Each sound plays once at most until AllowSounds, which starts every frame.
  void Play(BoardSound sound);
  void AllowSounds() { sounded_ = {}; }

 private:
  struct Spark {
    void DestroySpark() const { clip->RemoveFromParent(); }

    Ref<Clip> clip;
    int frames_left;
  };

  Ref<Clip> MakeClip(SparkKind kind, Vec2 centre) const;

  BoardListener& listener_;
  Layers& layers_;
  std::vector<std::vector<Region>> frames_;  // By SparkKind.
  std::vector<Spark> sparks_;
  std::array<bool, 2> sounded_{};  // By BoardSound.
};

}  // namespace torvane
