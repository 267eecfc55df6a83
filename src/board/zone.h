#pragma once

#include <functional>

#include "board/cell.h"
#include "board/gem.h"
#include "engine/image.h"
#include "engine/tweens.h"

namespace torvane {

struct Layers;

// One cell: at once its background picture and the record of what it holds. A hole has a record too, but is not shown.
// Its background, gem and cover go with the board's layers, and their tweens with them: that is DestroyZone.
class Zone : public Image, public GemTraits {
 public:
  static constexpr double kJumpSeconds = 0.2;

  // The cell stands aligned to `origin`, the top left corner of the board's used area, from the start: that is
  // AlignZone, and the build handing every cell the same origin is AlignField. Everything starts at scale 0.
  Zone(Layers& layers, Cell cell, Cell origin, CellCode code, int kind);

  GemTraits& traits() { return *this; }
  const GemTraits& traits() const { return *this; }

  bool IsHole() const { return !exists && !hold; }
  bool IsLock() const { return hold && !block; }
  bool HasClay() const { return lock_power > 1; }
  bool CanMatch() const { return active || IsLock(); }
  bool CanBeHit() const { return active || hold; }

  // Takes off one layer of clay and says whether any is left.
  bool AntiStone();
  // Frees a lock's or a stone's cell.
  void RemoveHolder();

  void RemoveGem();
  // Replaces the gem's picture with the one for its present traits.
  void RedrawGem();
  // A new plain gem above the board, `offset` cells above the lowest such place.
  void RecreateGem(int kind, int offset);
  // Makes the pivot of a merge into a special gem.
  void AfterUnite(int merge_power);
  // Makes the gem a line gem.
  void PerformFour();
  // Stops the gem's tweens and puts it on the cell's centre.
  void SeatGem();

  // The waves that run diagonally over the board. `done` is called when this cell's gem has finished. The
  // background, the gem and the cover grow here together: RunZoneAnim, RunGemAnim and RunHolderAnim.
  void RunStartAnim(std::function<void()> done);
  void RunGemHide(std::function<void()> done);
  void RunGemShow(int kind, std::function<void()> done);
  // The bounce of a landed gem.
  void RunJumpyGem();

  const Cell cell;
  bool exists = false;    // Playable, with a gem that is free to move.
  bool active = false;    // And that gem is at rest.
  bool hold = false;      // Covered by a lock or a stone.
  bool block = false;     // The cover is a stone, and the gem is hidden.
  bool empty = false;     // A gem is falling in.
  bool anchored = false;  // A running type chaser needs the gem to stay where it is.
  int lock_power = 1;     // The layers of clay, plus one.
  Ref<Image> gem;         // Null once merged away or destroyed.
  Ref<Image> holder;

 private:
  Tweens::Added Grow(Image& picture, int size, double delay);
  const Region& Background() const;
  double GemDelay() const;

  Layers& layers_;
  double zone_cnt_;  // When the diagonal wave reaches this cell, in seconds.
};

}  // namespace torvane
