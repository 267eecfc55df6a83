/*
 * Ties each screen slot of the shell to the manager class that fills it, and is the place to
 * change when a screen gets another class.
 */
#include "app/game_screens.h"

#include "level/level_manager.h"
#include "map/map_manager.h"
#include "prototype/upgrade_manager.h"
#include "screens/bank/bank_manager.h"
#include "screens/spin/spin_manager.h"
#include "screens/title/menu_manager.h"

namespace torvane {

ScreenFactories GameScreens() {
  // Each lambda builds a new manager when it is called, so asking for the factories constructs no
  // screen.
  return {.menu = [] { return std::make_shared<MenuManager>(); },
          .map = [] { return std::make_shared<MapManager>(); },
          .level = [] { return std::make_shared<LevelManager>(); },
          .spin = [] { return std::make_shared<SpinManager>(); },
          .bank = [] { return std::make_shared<BankManager>(); },
          .upgrade = [] { return std::make_shared<UpgradeManager>(); }};
}

}  // namespace torvane
