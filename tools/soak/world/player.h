#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "support/rig.h"

namespace torvane {

// Someone who knows the game and plays it by touches alone, from whatever state it is in. Each call makes at most one
// gesture and lets no time pass; none is made while the game is busy. A board at rest that ignores a swipe, or a
// tutorial that ignores the touch it asked for, throws std::runtime_error.
class Player {
 public:
  // Indices from 0.
  struct Place {
    int map = 0;
    int level = 0;
  };

  Player(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {}

  // Heads for the wanted level and plays it, taking about half the offers and paying for whatever is in the way.
  void Advance();
  // Heads for the title, closing what is open and giving up a level.
  void Retreat();

  // Taps the first of these controls that a finger can reach in the top window, and says whether there was one.
  bool TapInWindow(std::initializer_list<std::string_view> controls);

  int moves() const { return moves_; }
  int drags() const { return drags_; }
  // What the last call could not reach, where that lies and what a tap there hits instead, as "lev_16 at 78,536 is
  // under advert"; empty when it reached what it aimed at, or aimed at nothing.
  const std::string& miss() const { return miss_; }

  std::optional<Place> wanted;  // Or else the furthest open level.
  bool hasty = false;           // Leaves a level as soon as that counts as a win, and so earns few stars.
  bool thrifty = false;         // Never pays to go on with a lost level.

 private:
  bool TapOnScreen(std::initializer_list<std::string_view> controls);
  bool TapWithin(const Container& container, std::initializer_list<std::string_view> controls);
  std::string OutOfReach(const DisplayObject& control) const;
  void AnswerWindow(std::string_view kind);
  void CloseWindow();
  void Shop();
  void FindLevel();
  void Uncover(const DisplayObject& control);
  void DragTowards(const DisplayObject& object);
  void MakeMove();

  Rig& rig_;
  Random random_;
  bool has_shopped_ = false;
  int moves_ = 0;
  int drags_ = 0;
  std::string miss_;
};

// "title", "map", "level", "spin", "bank" or "upgrade".
std::string_view FrontScreenName();

}  // namespace torvane
