/*
 * Builds the island as one panel and animates its shine, its tags and its pointer. The constructor
 * adds children from back to front: picture, shine, tags with their stars, numbers, particles.
 * AddTopLayer then puts the marker and the arrows above them, and has to run before ArrowFix,
 * because the arrows are null until then. tags_ and digits_ share one index, the level within the
 * map, while rem_shine is a number that runs on across the maps.
 */
#include "map/map_view.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>
#include <utility>

#include "engine/particle_emitter.h"
#include "shell/config.h"
#include "shell/progress.h"

namespace torvane {
namespace {

struct SmallStar {
  std::string_view picture;
  Vec2 offset;
};
constexpr std::array<SmallStar, 3> kSmallStars = {
    {{"new_star_small_1", {-26, -37}}, {"new_star_small_2", {0, -46}}, {"new_star_small_3", {26, -37}}}};

constexpr double kRevealSeconds = 0.5;

}  // namespace

MapView::MapView(const ShownMap& shown)
    : atlas(Config::CreateAtlas(shown.loc().atlas, shown.loc().xml)),
      shown_(shown),
      moon_image_(Add<Image>(atlas["vardel_map"])),
      shine_(AddPicture(atlas["shine"], {.at = Vec2{200, 200} + atlas["shine"].Size() / 2})) {
  moon_image_->blend = Blend::kOpaque;
  shine_->visible = shown.furthest;
  // The number counts from 1 over all the maps, so the earlier levels and 1 come off to get the
  // index: 23 with base_cnt 20 is index 2. At 0 no level is open and the shine keeps its default
  // place.
  if (shown.rem_shine > 0) shine_->MoveTo(shown.PlaceOf(shown.rem_shine - shown.base_cnt - 1));
  if (shown.new_level) {
    // Hidden and small until Reveal brings it to full size.
    shine_->alpha = 0;
    shine_->SetScale(0.5);
  }
  AddTags();
  ps_ = Add<ParticleEmitter>(shown.data->part_reach, Config::atlas["part"]);
}

void MapView::AddTopLayer(const Ref<DisplayObject>& marker) {
  AddChild(marker);
  if (shown_.rem_shine == 1) {
    AddPointer();
    marker->visible = false;
  }

  const Vec2 size = PictureSize();
  const double inset = Config::atlas["arrow_icon"].Height() / 2;
  arrow_up_ = AddPicture("arrow_icon", {.at = {size.x / 2, inset}, .name = "aru"});
  // maps_max is the index of the last map: with three maps it is 2, and the up arrow shows on maps
  // 0 and 1.
  arrow_up_->visible = shown_.cur_map < Config::maps_max;
  arrow_down_ = AddPicture("arrow_icon", {.at = {size.x / 2, size.y - inset}, .name = "ard"});
  arrow_down_->scale_y = -1;
  arrow_down_->visible = shown_.cur_map > 0;
}

// Compares addresses, not names. A tag that is not of this map yields tags_.size(), which is no
// valid index.
int MapView::LevelOf(const DisplayObject& tag) const {
  return static_cast<int>(std::ranges::find(tags_, &tag, &Ref<Image>::get) - tags_.begin());
}

const Image* MapView::ShownTag() const {
  return shown_.rem_shine > 0 ? tags_[shown_.rem_shine - shown_.base_cnt - 1].get() : nullptr;
}

std::vector<Rect> MapView::OpenFaces() const {
  std::vector<Rect> faces;
  for (std::size_t level = 0; level < tags_.size(); ++level) {
    if (digits_[level]) faces.push_back(tags_[level]->Bounds());
  }
  return faces;
}

// Lets the alpha swing between about 0.7 and 0.95 in steps of 0.005, some fifty calls each way;
// shinedown_ keeps the direction. Up to a scale of 0.6 it leaves the alpha alone, so that a new
// level's shine stays hidden until Reveal.
void MapView::PulseShine() {
  shine_->rotation += 0.01;
  if (shine_->scale_x <= 0.6) return;
  shine_->alpha = std::clamp(shine_->alpha + 0.005 * shinedown_, 0.0, 1.0);
  if (shine_->alpha < 0.7) shinedown_ = 1;
  if (shine_->alpha > 0.95) shinedown_ = -1;
}

void MapView::ArrowFix() { arrow_up_->x = arrow_down_->x = StageToLocal({Config::CenterX(), 0}).x; }

// Two tweens follow each other on the tag: it fades out in half a second, gets its open picture
// while it cannot be seen, and fades in over the next half. The second one's delay equals the
// first one's length, so `done` runs after about a second.
void MapView::Reveal(int level, DisplayObject& marker, std::function<void()> done) {
  Tweens& tweens = Config::tweens();
  Image& tag = *tags_[level];
  tweens.To(tag, kRevealSeconds, {.alpha = 0, .scale = 0.5}).Then(*this, [this, level, &tag, &marker] {
    tag.SetRegion(TagPicture(level, true));
    // The order matters: the last one raised lies on top, so the marker covers the rest.
    const std::array<DisplayObject*, 5> raised = {shine_.get(), &tag, digits_[level].get(), ps_.get(), &marker};
    for (DisplayObject* object : raised) {
      if (object) BringToFront(*object);
    }
  });
  tweens.To(tag, kRevealSeconds, {.alpha = 1, .scale = 1}, {.delay = kRevealSeconds}).Then(*this, std::move(done));
  tweens.To(*shine_, kRevealSeconds, {.alpha = 1, .scale = 1}, {.delay = kRevealSeconds});
  ps_->Burst(marker.Position(), 2);
}

// The numbers come from another atlas, so they all go on after the tags and the lot takes two draw calls.
void MapView::AddTags() {
  const std::vector<LevelProgress>& rows = MapProgress(shown_.cur_map);
  for (int level = 0; level < shown_.map_levs(); ++level) {
    const bool open = rows[level].open;
    // Such a level keeps its closed look until Reveal swaps the picture, while a wall shows its
    // open one at once. Without a new level the empty optional equals no index.
    const bool awaits_marker = level == shown_.new_level && !shown_.Level(level).wall;
    const std::string tag_name = "lev_" + std::to_string(level + 1);
    tags_.push_back(
        AddPicture(TagPicture(level, open && !awaits_marker), {.at = shown_.PlaceOf(level), .name = tag_name}));
    if (open) AddStars(shown_.PlaceOf(level), rows[level].stars);
  }
  // Closed levels keep a null entry, so that the index matches tags_ and OpenFaces can tell open
  // from closed.
  digits_.resize(tags_.size());
  for (int level = 0; level < shown_.map_levs(); ++level) {
    if (!rows[level].open) continue;
    digits_[level] = AddLabel(std::to_string(shown_.NumberOf(level)),
                              {.at = shown_.PlaceOf(level) + Vec2{0, -2}, .box = {56, 50}, .size = 32});
  }
}

void MapView::AddStars(Vec2 tag, int count) {
  // A count above three would read past the table; zero adds none.
  for (int i = 0; i < std::min<int>(count, kSmallStars.size()); ++i) {
    AddPicture(atlas[kSmallStars[i].picture], {.at = tag + kSmallStars[i].offset, .scale = 0.7});
  }
}

void MapView::AddPointer() {
  const auto pointer = AddPicture("small_arrow", {.at = shine_->Position() + Vec2{0, -60}, .anchor = {1, 0.5}});
  pointer->name = "pointer";
  pointer->rotation = std::numbers::pi / 2;
  // Moves 20 units towards the shine and back without end, so the offset from its centre runs from
  // -60 to -40. After the quarter turn, scale_x squeezes the height seen on the stage.
  Config::tweens().To(*pointer, 0.6, {.y = pointer->y + 20, .scale_x = 0.8, .scale_y = 1.2},
                      {.ease = Ease::kIn, .repeat = kForever, .reverse = true});
}

const Region& MapView::TagPicture(int level, bool open) const {
  if (shown_.Level(level).wall) return atlas[open ? "level_button" : "level_button_off"];
  return atlas[open ? "new_level_icon" : "new_level_lock"];
}

}  // namespace torvane
