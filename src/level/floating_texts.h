#pragma once

#include <string_view>

#include "engine/particle_emitter.h"
#include "shell/panel.h"

namespace torvane {

class Board;

// The numbers and words that rise over the board and fade. Each removes itself.
class FloatingTexts : public Container {
 public:
  FloatingTexts(const Board& board, const ParticleConfig& letter_sparks);

  // At a position in the board's layers.
  void CreateScoreInfo(int points, Vec2 position);
  // Praises a cascade of so many cells, if it deserves a word.
  void CreatePhrase(int destroyed_cells);
  void CreateCommonPhrase(std::string_view text);

  // Drops the numbers and common phrases in the air.
  void AlignUI();

 private:
  void CreateMagicText(std::string_view text, Panel& phrase);
  Vec2 BoardCentre() const;

  const Board& board_;
  Ref<Panel> numbers_;  // Among the board's effects.
  Ref<Panel> messages_;
  Ref<ParticleEmitter> ps_letter_;
};

}  // namespace torvane
