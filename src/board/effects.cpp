/*
 * Makes the board's short-lived clips and beams and limits its sounds. Frames for each SparkKind
 * are loaded once in the constructor, and MakeClip combines them with the style at the same index.
 * Sparks are kept in sparks_ and removed by AgeSparks, which counts calls and not seconds, whereas
 * beams run on tweens and remove themselves. A light from MakeLight is left to its caller to add
 * and remove.
 */
#include "board/effects.h"

#include <numbers>
#include <utility>

namespace torvane {
namespace {

struct SparkStyle {
  std::string_view prefix;
  int lifetime;
  int fps;
  bool common_atlas = false;
  bool on_top = false;
};

// Indexed by SparkKind.
constexpr std::array<SparkStyle, 5> kSparkStyles = {{
    {.prefix = "eff", .lifetime = 60, .fps = 30},
    {.prefix = "clay_", .lifetime = 42, .fps = 20, .common_atlas = true},
    {.prefix = "roots_", .lifetime = 45, .fps = 20},
    {.prefix = "clay_", .lifetime = 45, .fps = 20, .common_atlas = true},
    {.prefix = "expl", .lifetime = 55, .fps = 30, .on_top = true},
}};

// Indexed by BoardSound.
constexpr std::array<std::string_view, 2> kSoundNames = {"cli_snd", "combine_fx"};

constexpr double kBeamSeconds = 1;
constexpr double kBeamStretch = 18;

}  // namespace

Effects::Effects(const BoardSetup& setup, Layers& layers) : listener_(setup.listener), layers_(layers) {
  for (const SparkStyle& style : kSparkStyles) {
    // Filled in the order of kSparkStyles, so the styles, these frames and the SparkKind values
    // must stay in step.
    frames_.push_back((style.common_atlas ? setup.common_atlas : setup.atlas).Frames(style.prefix));
  }
}

void Effects::AddSpark(SparkKind kind, Vec2 centre) {
  const SparkStyle& style = kSparkStyles[static_cast<std::size_t>(kind)];
  Ref<Clip> clip = MakeClip(kind, centre);
  clip->loop = false;
  // Index 0 puts the clip beneath everything in the layer, and the child count puts it above.
  layers_.buff_cont->AddChildAt(clip, style.on_top ? layers_.buff_cont->ChildCount() : 0);
  sparks_.push_back({std::move(clip), style.lifetime});
}

void Effects::AgeSparks() {
  for (Spark& spark : sparks_) {
    // A lifetime of 60 reaches 0 on the 60th call, and the clip goes on the 61st.
    if (--spark.frames_left < 0) spark.DestroySpark();
  }
  std::erase_if(sparks_, [](const Spark& spark) { return spark.frames_left < 0; });
}

void Effects::AddBeam(Vec2 centre, Axis axis) {
  const auto beam = layers_.buff_cont->Add<Image>(layers_.atlas["line"]);
  CentreOn(*beam, centre);
  // The beam stretches along its own y axis, so a horizontal one needs a quarter turn.
  if (axis == Axis::kHorizontal) beam->rotation = std::numbers::pi / 2;
  layers_.tweens.To(*beam, kBeamSeconds, {.alpha = 0, .scale_y = kBeamStretch}).ThenRemove();
}

Ref<Clip> Effects::MakeLight(Vec2 centre) const { return MakeClip(SparkKind::kGem, centre); }

void Effects::Play(BoardSound sound) {
  const auto index = static_cast<std::size_t>(sound);
  // If five cells are destroyed in one frame, the first plays the sound and the other four find
  // the flag set.
  if (!std::exchange(sounded_[index], true)) listener_.PlaySound(kSoundNames[index]);
}

Ref<Clip> Effects::MakeClip(SparkKind kind, Vec2 centre) const {
  const auto index = static_cast<std::size_t>(kind);
  auto clip = std::make_shared<Clip>(frames_[index], kSparkStyles[index].fps);
  CentreOn(*clip, centre);
  return clip;
}

}  // namespace torvane
