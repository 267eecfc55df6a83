#pragma once

#include <string>
#include <string_view>

#include "shell/screens.h"

namespace torvane {

class LoadingTransition;

// The root of the display tree. It owns one screen at a time, and sometimes the bank over it, and changes screens
// behind the loading transition.
class Game : public Container {
 public:
  explicit Game(ScreenFactories factories) : factories_(std::move(factories)) {}

  // Loads the saved game and opens the title. The root must be on the stage by now.
  void Start();

  // Starts the one-second transition of a step such as "from_map_to_level"; the screens change half way, and only then
  // are Config::cur_map and Config::cur_lev read. Ignored while a transition is running.
  void CreateDark(std::string_view step);
  // For a screen that is being built: lays a running transition over all that the screen holds so far.
  void DarkFirst();

  // Opens the bank over the current screen, whose price is `lack` coins short, and closes it again.
  void GenerateBank(int lack);
  void EraseBank();

  void AlignUI();

  bool IsInTransition() const { return dark_ != nullptr; }
  // Whether the transition is one that leads into a level.
  bool IsEnteringLevel() const;
  // The screen that the player sees.
  Screen& FrontScreen() const;
  // Whether that is `screen`, with no transition over it.
  bool IsInFront(const Screen& screen) const { return !IsInTransition() && &FrontScreen() == &screen; }
  // Whether a touch on `object`, of `screen`, reaches it: the screen is in front, and no transition lies over the
  // object. What a screen adds after DarkFirst lies over the transition, and takes taps while it fades out.
  bool TakesTouch(const Screen& screen, const DisplayObject& object) const;

 private:
  enum class Place { kMenu, kMap, kLevel, kSpin, kBank, kUpgrade };
  struct Step;
  static const Step* FindStep(std::string_view name);

  void DecideWhatToDo();
  void RemoveDark();
  void Prefetch(Place place) const;
  bool Destroy(Place place);
  void Create(Place place);
  void Eraser();

  template <typename T>
  T* Show(Ref<T> screen);

  void CreateMenu();
  void CreateMap();
  void CreateLevel(int level, int map);
  void CreateSpin();
  void CreateBank();
  void CreateUpgrade();

  ScreenFactories factories_;
  Ref<Screen> screen_;
  Ref<BankScreen> overlay_bank_;
  UpgradeScreen* upgrade_ = nullptr;
  std::string next_step_;
  Ref<LoadingTransition> dark_;
};

}  // namespace torvane
