#pragma once

#include <array>
#include <string_view>

#include "shell/level_data.h"

namespace torvane {

// The names of the level atlas's gem and cell pictures, and of the combo phrases.
struct PictureTables {
  // Indexed by gem kind.
  using GemTable = std::array<std::string_view, kMaxGemKinds>;

  // Praise for a cascade of fewer than `threshold` cells.
  struct Phrase {
    int threshold;
    std::string_view id;
  };

  static constexpr GemTable cells = {"stone_1", "stone_2", "stone_3", "stone_4", "stone_5"};
  static constexpr GemTable cells_special = {"spec_item_1", "spec_item_2", "spec_item_3", "spec_item_4", "spec_item_5"};
  // Line gems, small bombs, type chasers and big bombs.
  static constexpr GemTable cells_pow_1 = {"new_gem_1_pow_1", "new_gem_2_pow_1", "new_gem_3_pow_1", "new_gem_4_pow_1",
                                           "new_gem_5_pow_1"};
  static constexpr GemTable cells_pow_2 = {"new_gem_1_pow_2", "new_gem_2_pow_2", "new_gem_3_pow_2", "new_gem_4_pow_2",
                                           "new_gem_5_pow_2"};
  static constexpr GemTable cells_pow_3 = {"flower", "flower", "flower", "flower", "flower"};
  static constexpr GemTable cells_pow_4 = {"new_gem_1_pow_3", "new_gem_2_pow_3", "new_gem_3_pow_3", "new_gem_4_pow_3",
                                           "new_gem_5_pow_3"};

  // Cell backgrounds, indexed by the layers of clay.
  static constexpr std::array<std::string_view, 3> bases = {"true_cell", "new_cell_2", "new_cell_1"};

  static constexpr std::array<Phrase, 8> phrase = {{{12, "combo_1"},
                                                    {24, "combo_2"},
                                                    {48, "combo_3"},
                                                    {72, "combo_4"},
                                                    {96, "combo_5"},
                                                    {120, "combo_6"},
                                                    {144, "combo_7"},
                                                    {168, "combo_8"}}};
};

}  // namespace torvane
