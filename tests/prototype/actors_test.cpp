/*
 * Puts fighters, items, shots, spells and scenery on a real stage and compares their state,
 * position and place among the children with exact values. The fixture starts a Rig, hangs an
 * ActorWorld on its root and moves the world by -100, so a world x of 400 shows at 300 and a
 * forgotten shift is noticed. Actors live in the world's lists and show themselves in the shared
 * layer. Several tests therefore end by checking that both are empty again.
 */
#include <gtest/gtest.h>

#include "prototype/char.h"
#include "prototype/info_window.h"
#include "prototype/item.h"
#include "prototype/scenery.h"
#include "prototype/short_lived.h"
#include "prototype/shot.h"
#include "prototype/spell.h"
#include "shell/config.h"
#include "support/rig.h"

namespace torvane {
namespace {

using enum Char::Anim;

class ActorsTest : public testing::Test {
 protected:
  // The game has to run before a container can be added to its stage. The call sits in the
  // initializer of world_, so rig_ must stay declared above it.
  static Container& StartOn(Rig& rig) {
    rig.Start();
    return *rig.stage().root().Add();
  }

  ActorsTest() { world_.world_x = -100; }

  static Ref<Clip> MakeClip() { return std::make_shared<Clip>(Config::atlas.Frames("clay_"), 30); }
  static Ref<Image> MakeImage(std::string_view name) { return std::make_shared<Image>(Config::atlas[name]); }

  // The world is the fighter's only owner.
  Char& AddFighter(const CharTraits& traits = {}) {
    // Every state has a clip object of its own, so a clip left behind by a state change shows up
    // in the child count.
    Char::Clips clips;
    for (const auto anim : {kWalk, kIdle, kJump, kMelee, kAirMelee, kShoot, kAirShoot, kStunned})
      clips[anim] = MakeClip();
    const auto fighter = std::make_shared<Char>(world_, layer_, clips, Vec2{400, 500}, Vec2{}, traits);
    // Taking the fighter out of `mass` destroys it, so the returned reference is good only until
    // then.
    world_.mass.emplace_back(fighter);
    fighter->obj_y = 500;
    return *fighter;
  }

  Rig rig_;
  ActorWorld world_{StartOn(rig_)};
  Container& layer_ = *world_.char_cont;
};

TEST_F(ActorsTest, AFighterShowsTheOneClipOfItsState) {
  struct Case {
    bool stunned, jump, melee, shoot, idle;
    Char::Anim anim;
    double sp, v_speed;
  };
  // Put into both speeds before each change: a row that expects it says that ChangeAnim leaves
  // that speed alone.
  constexpr double kKept = 1;
  Char& fighter = AddFighter();
  fighter.right = false;
  // A second child, so that the clip at index 0 is seen to go behind the others and not just to be
  // alone.
  layer_.Add();
  // The rows build on each other. Stun wins over a jump and a kick, and a kick over a shot. The
  // first kJump row comes from kShoot and gets the upward speed of -52; the second finds the jump
  // already showing, so it keeps its vertical speed and moves left at -10.
  for (const Case& c : {Case{true, true, true, false, false, kStunned, kKept, kKept},
                        Case{false, false, false, false, false, kWalk, -10, kKept},
                        Case{false, false, false, false, true, kIdle, 0, kKept},
                        Case{false, false, true, true, false, kMelee, kKept, kKept},
                        Case{false, false, false, true, false, kShoot, kKept, kKept},
                        Case{false, true, false, false, false, kJump, kKept, -52},
                        Case{false, true, false, false, false, kJump, -10, kKept},
                        Case{false, true, true, false, false, kAirMelee, kKept, -52},
                        Case{false, true, false, true, false, kAirShoot, kKept, -52}}) {
    std::tie(fighter.is_stunned, fighter.is_jump, fighter.is_melee, fighter.is_shoot, fighter.is_idle) =
        std::tie(c.stunned, c.jump, c.melee, c.shoot, c.idle);
    fighter.sp = fighter.v_speed = kKept;
    fighter.ChangeAnim();
    EXPECT_EQ(std::tie(fighter.cur_anim, fighter.sp, fighter.v_speed), std::tie(c.anim, c.sp, c.v_speed));
    // The clip of the new state and the extra child: the old clip has left the layer.
    EXPECT_EQ(layer_.ChildCount(), 2);
    EXPECT_EQ(layer_.IndexOf(fighter.clip()), 0);
    EXPECT_EQ(fighter.clip().Position(), Vec2(300, 500));
    EXPECT_EQ(fighter.clip().scale_x, -1);
  }
}

TEST_F(ActorsTest, AWalkOrAKickIsNotRestartedByAskingAgain) {
  Char& fighter = AddFighter();
  fighter.is_jump = false;
  for (const auto act : {&Char::GoRight, &Char::GoLeft, &Char::Kick}) {
    (fighter.*act)();
    // Six steps bring the clip to frame 3; a restart by the second call would put it back to the
    // beginning.
    rig_.Run(6);
    (fighter.*act)();
    EXPECT_EQ(fighter.clip().CurrentFrame(), 3);
  }
}

TEST_F(ActorsTest, DamageBurnsStunsAndFells) {
  Char& tough = AddFighter({.stun = false});
  tough.Damage(10, 0, true);
  EXPECT_TRUE(tough.fired && !tough.is_stunned);

  Char& fighter = AddFighter({.bonus_death = 12});
  // 99 stuns and throws back but does not fell; the single point further down does.
  fighter.Damage(99, 1, false);
  EXPECT_EQ(fighter.cur_anim, kStunned);
  // The tolerances admit a range: sp from -7 to -3 and v_speed from -25 to -5.
  EXPECT_NEAR(fighter.sp, -5, 2);
  EXPECT_NEAR(fighter.v_speed, -15, 10);

  // The world lets go of the fighter here, so `fighter` must not be touched from this line on.
  // What remains in `mass` is `tough`.
  fighter.Damage(1, 1, false);
  EXPECT_EQ(world_.mass.size(), 1U);
  EXPECT_EQ(world_.fallen, 1);
  EXPECT_EQ(layer_.ChildCount(), 1 + std::ssize(world_.exps));
  const Piece& piece = *world_.exps.at(1);
  // The bonus of 12 is shared out evenly, whatever the number of pieces. There must be at least
  // two, as at(1) throws otherwise.
  EXPECT_EQ(piece.val * std::ssize(world_.exps), 12);
  EXPECT_EQ(piece.Position(), Vec2(300, 460));
  EXPECT_EQ(piece.P, Vec2(640, 500));
}

TEST_F(ActorsTest, AnEnemysBarEmptiesAndNeverTurnsOver) {
  // The pointer that Create returns is gone after this line; the layer keeps the item alive, and
  // the next line gets a second owner from there.
  Item& item = *Item::Create(world_, layer_, Config::atlas, "clay_", 12, {.boss = true, .max_hp = 40});
  world_.mass.emplace_back(layer_.Find<Item>("item"));
  item.Damage(10);
  // 30 of 40 points are left, and three quarters of the full 120 is 90. The hit of 100 goes far
  // below zero, where an unbounded width would turn negative.
  EXPECT_EQ(item.hp_line->Width(), 90);
  EXPECT_FALSE(item.dead);
  item.Damage(100);
  EXPECT_EQ(item.hp_line->Width(), 0);
  EXPECT_TRUE(item.dead);

  item.CreateStun();
  item.CreateStun();
  item.DestroyStun();
  EXPECT_EQ(item.ChildCount(), 3);
  // Leaves both the layer and `mass`, so `item` is not used again.
  item.DestroyItem(0, true);
  EXPECT_EQ(layer_.ChildCount(), 0);
  EXPECT_TRUE(world_.mass.empty());
}

TEST_F(ActorsTest, ShotsToTheLeftAreMirroredAndShareAClip) {
  struct Case {
    ShotTraits traits;
    Vec2 end, end_scale;
  };
  const Ref<Clip> clip = MakeClip();
  for (const Case& c :
       {Case{{.right = false}, {300, 410}, {-2, 2}}, Case{{.right = false, .is_beam = true}, {250, 375}, {-90, 0}},
        Case{{.right = false, .is_ground = true, .distance = 200}, {20, 500}, {-1, 0}}}) {
    Shot shot(world_, layer_, clip, {400, 500}, c.traits);
    // The shots use the same clip in turn, so each must undo the look that the one before left on
    // it.
    EXPECT_EQ(clip->alpha, 1);
    // One step past the last frame, so the values compared are those at the end of the flight.
    rig_.Run(shot.max_frame + 1);
    EXPECT_EQ(clip->Position(), c.end);
    EXPECT_EQ(Vec2(clip->scale_x, clip->scale_y), c.end_scale);
    shot.Destroy();
  }
  // A shot without a clip or traits can be destroyed as well and leaves nothing in the layer.
  Shot(world_, layer_).Destroy();
  EXPECT_EQ(layer_.ChildCount(), 0);
}

TEST_F(ActorsTest, OnlyAnActiveSpellTakesTouches) {
  const Spell meteor(layer_, Config::atlas, "meteor_icon", "meteor", {100, 300}, true, 7, 90);
  const Spell laser(layer_, Config::atlas, "beam_icon", "laser", {300, 300}, false);
  EXPECT_TRUE(rig_.CanTap("meteor"));
  EXPECT_FALSE(rig_.CanTap("laser"));
  EXPECT_EQ(meteor.cd_line->Bounds(), Rect(626, 239, 12, 124));
  // The bar is built and has its size, but hangs on no parent yet, so it is not drawn.
  EXPECT_EQ(meteor.cd_line->Parent(), nullptr);
}

TEST_F(ActorsTest, SceneryGoesBehindAndAGlowUnderTheInterface) {
  const auto effect = Effect::Create(layer_, Config::atlas.Frames("clay_"), 30, 20, {});
  world_.decos.push_back(std::make_shared<Deco>(world_, layer_, nullptr, MakeImage("plank"), 150, 20));
  // The effect was added first, yet the plank is at index 0: scenery goes in at the bottom. Its
  // world x of 150 shows at 50.
  EXPECT_EQ(layer_.Children()[0]->Position(), Vec2(50, 20));

  Back back(world_, layer_, MakeClip(), nullptr, 0, 0);
  // Still the effect and the plank: the clip of a Back joins the layer only with ShowBack, and
  // then goes below both.
  EXPECT_EQ(layer_.ChildCount(), 2);
  back.ShowBack();
  EXPECT_EQ(layer_.IndexOf(*back.anim), 0);
  back.HideBack();
  back.DestroyBack();
  world_.decos[0]->DestroyDeco(0);
  effect->DestroyEff();
  EXPECT_TRUE(world_.decos.empty());
  EXPECT_EQ(layer_.ChildCount(), 0);

  world_.root.Add();
  // The index at which the glow goes in: children from there on move up by one and are drawn over
  // it.
  world_.before_ui = 1;
  const auto glow = Glow::Create(Config::atlas["part"], world_, {400, 200}, 2);
  EXPECT_EQ(world_.root.IndexOf(*glow), 1);
  // 400 in the world is 300 here, and the check admits 292 to 300.
  EXPECT_NEAR(glow->x, 296, 4);
}

TEST_F(ActorsTest, ASpeechBubbleOpensInPlaceAndIsGoneAtTheEndOfItsLife) {
  InfoWindow bubble(layer_, MakeClip(), MakeImage("exit_btn"), MakeImage("mes_back"), "Hello");
  rig_.Wait();
  EXPECT_EQ(bubble.ava_cont->Bounds().Corner(), Vec2(780, 15));
  EXPECT_EQ(bubble.mes_cont->Bounds().Corner(), Vec2(480, 15));
  rig_.Run(InfoWindow::cnt_max - 60);
  // At the end of its life the bubble's two containers can still be read, with no width left.
  // Clearing the layer is up to DestroyInfoWindow.
  EXPECT_EQ(bubble.ava_cont->Width() + bubble.mes_cont->Width(), 0);
  bubble.DestroyInfoWindow();
  EXPECT_EQ(layer_.ChildCount(), 0);
}

}  // namespace
}  // namespace torvane
