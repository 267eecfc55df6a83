#pragma once

#include <array>
#include <vector>

#include "screens/bank/bank_tab.h"
#include "shell/screens.h"

namespace torvane {

class BankHeader;
class WindowFrame;

// The bank: lots of coins for the taking, as a screen of its own or over one whose price the player cannot pay.
class BankManager final : public BankScreen {
 public:
  BankManager();

  void InitBank(Mode mode, int lack) override;
  void AlignUI() override;

  // In data order.
  const std::vector<Ref<BankTab>>& bank_lots() const { return bank_lots_; }

 private:
  void CreateLots();
  void AlignLots();
  void AlignHoards();
  void RunReward(const BankLot& lot);
  void Leave() const;
  void Framer() override;

  bool isolate_ = false;
  // Takes the touches that miss the frame's body. Alone on the stage, it is the sky around the frame's rounded corners.
  Ref<Image> shield_;
  Ref<WindowFrame> frame_;
  std::array<Ref<Image>, 2> hoards_;
  Ref<BankHeader> header_;
  Ref<Container> cont_;
  std::vector<Ref<BankTab>> bank_lots_;
  int wait_notif_ = 0;  // Frames until the queued notices show.
};

}  // namespace torvane
