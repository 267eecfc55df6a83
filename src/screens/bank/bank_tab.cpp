/*
 * Builds one row from its lot, in the constructor alone: the background first, then icon, amounts
 * and button over it, and a sticker last if the lot names an action.
 */
#include "screens/bank/bank_tab.h"

#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kLeftMiddle{0, 0.5};

std::string BonusCaption(const BankLot& lot) {
  const std::string& text = Config::Text(lot.bonus_txt);
  // A bonus of 50 gives "+ 50" on a line above the text; without a bonus the text stands alone.
  return lot.bonus_cnt == 0 ? text : "+ " + std::to_string(lot.bonus_cnt) + "\n" + text;
}

}  // namespace

// The parameter is moved from here, so everything below reads the member lot.
BankTab::BankTab(BankLot offered) : lot(std::move(offered)) {
  AddBackground();
  const double middle = Height() / 2;
  AddPicture(lot.icon, {.at = {120, middle}, .scale = 0.86});
  AddLabel(std::to_string(lot.buy_cnt), {.at = {160, middle - 10},
                                         .box = {129, 60},
                                         .size = 38,
                                         .align = Align::kLeft,
                                         .anchor = kLeftMiddle,
                                         .color = Rgb(0xFFFF00)});
  AddLabel(BonusCaption(lot),
           {.at = {260, middle - 5}, .box = {180, 100}, .size = 18, .align = Align::kLeft, .anchor = kLeftMiddle});
  AddButton("take_lot", Config::Text("take_word"), {.at = {kWidth - 80, middle - 2}, .size = 38, .scale = 0.6});
  if (!lot.action.empty()) AddSticker(middle);
}

void BankTab::AddBackground() {
  // The stretched middle runs from 18 to 562. It is added before the two end pieces, which
  // therefore cover its ends.
  AddPicture("window2", {.at = {18, 0}, .anchor = kTopLeft})->SetWidth(kWidth - 36);
  AddPicture("window1", {.anchor = kTopLeft});
  AddPicture("window3", {.at = {kWidth - 22, 0}, .anchor = kTopLeft});
}

void BankTab::AddSticker(double middle) {
  // Any action but "best_offer" gets the second picture; the constructor has already ruled out an
  // empty one.
  AddPicture(lot.action == "best_offer" ? "stiker" : "stiker2", {.at = {30, middle}});
  AddText(lot.action, {.at = {30, middle - 5}, .box = {149, 72}, .size = 19, .color = Rgb(0x99FF00)})->rotation = -0.3;
}

}  // namespace torvane
