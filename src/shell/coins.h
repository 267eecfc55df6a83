#pragma once

#include <functional>
#include <string>

namespace torvane {

// All of these flush the main store and keep the map's coin counter up to date.

void AddCoins(int amount);

// Opens the bank over the current screen, telling how many coins a price lacks.
void RunOpenBank(int missing);

// When coins are short, takes nothing and opens the bank over the current screen instead.
[[nodiscard]] bool SpendCoins(int price);

// A price button: spends the coins, runs `grant` and records the purchase under `grant_id`; or opens the bank.
void BuyForCoins(int price, std::string grant_id, const std::function<void()>& grant);

// The player has taken a bank lot or an offer.
void MarkBuyer();

}  // namespace torvane
