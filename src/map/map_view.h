#pragma once

#include <functional>
#include <vector>

#include "engine/atlas.h"
#include "map/shown_map.h"
#include "shell/panel.h"

namespace torvane {

class ParticleEmitter;

// What scrolls: the island with its level tags, the shine on the furthest open one and the arrows to the neighbouring
// maps. Its own space is that of the levels' positions.
class MapView : public Panel {
 public:
  explicit MapView(const ShownMap& shown);

  // Adds the player's marker and what lies above it: the pointer that stands in for it in a new game, and the arrows.
  void AddTopLayer(const Ref<DisplayObject>& marker);

  // The in-map index of the level that a tag stands for.
  int LevelOf(const DisplayObject& tag) const;
  Vec2 PictureSize() const { return moon_image_->Size(); }
  Image& shine() const { return *shine_; }
  // The tag under the shine, which the map opens on; null on a map with no open level.
  const Image* ShownTag() const;
  // The bounds of the open levels' tags.
  std::vector<Rect> OpenFaces() const;

  void PulseShine();
  // Keeps the arrows in the middle of the stage.
  void ArrowFix();
  // Turns the new level's tag to its open look, under the marker that has just arrived, and then calls `done`.
  void Reveal(int level, DisplayObject& marker, std::function<void()> done);

  const Atlas atlas;

 private:
  void AddTags();
  void AddStars(Vec2 tag, int count);
  void AddPointer();
  const Region& TagPicture(int level, bool open) const;

  const ShownMap& shown_;
  Ref<Image> moon_image_;
  Ref<Image> shine_;
  int shinedown_ = -1;
  std::vector<Ref<Image>> tags_;
  std::vector<Ref<TextField>> digits_;  // Null for a closed level.
  Ref<ParticleEmitter> ps_;
  Ref<Image> arrow_up_;
  Ref<Image> arrow_down_;
};

}  // namespace torvane
