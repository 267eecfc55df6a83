/*
 * Changes the player's coins and saves each change at once. Spending runs through AddCoins with a
 * negative amount, so the store and the map's counter are updated in one place.
 */
#include "shell/coins.h"

#include "shell/arithmetic.h"
#include "shell/config.h"
#include "shell/game.h"

namespace torvane {

void AddCoins(int amount) {
  Config::coins = SaturatingAdd(Config::coins, amount);
  Config::my_so->Write(key::kCoins, Config::coins);
  Config::my_so->Flush();
  if (Config::map) Config::map->ShowCoins();
}

void RunOpenBank(int missing) { Config::main->GenerateBank(missing); }

bool SpendCoins(int price) {
  if (Config::coins < price) {
    RunOpenBank(price - Config::coins);
    return false;
  }
  AddCoins(-price);
  return true;
}

void BuyForCoins(int price, std::string grant_id, const std::function<void()>& grant) {
  if (!SpendCoins(price)) return;
  // Runs only once the coins are gone and saved; when they fall short, neither the grant nor the
  // record happens.
  grant();
  Config::CreatePocket(std::to_string(Config::rem_shine), "spend_coins", std::move(grant_id));
  Config::checkInternetConnection();
}

void MarkBuyer() {
  Config::buyer = true;
  Config::my_so->Write(key::kBuyer, true);
  Config::my_so->Flush();
}

}  // namespace torvane
