/*
 * Turns screenshots into a grid of gem kinds and ranks the possible swaps. The constructor stores
 * the centre of each cell and a mean colour for each kind, taken from a picture of a known board.
 * Read then matches each centre of a new screenshot to the nearest stored colour, and Swaps tries
 * every pair of neighbours on that grid. What matches no colour well enough is unclear and joins
 * no line.
 */
#include "e2e/gem_reader.h"

#include <algorithm>
#include <cmath>

#include "board/grid.h"

namespace torvane {
namespace {

constexpr int kSampleRadius = 14;
constexpr double kSameColour = 75;  // The kinds lie well over twice as far apart.
constexpr int kMostUnclear = 5;     // Special gems, and those that a hint is moving.
constexpr int kShortestLine = 3;

auto& At(auto& gems, Cell cell) { return gems[cell.row][cell.column]; }

// How many gems the lines through a cell hold.
int LinedUp(const GemReader::Gems& gems, Cell cell) {
  if (At(gems, cell) == GemReader::kUnclear) return 0;
  int total = 0;
  for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    int length = 1;
    for (const Cell step : {Step(axis), Step(axis) * -1}) {
      for (Cell next = cell + step; next.OnBoard() && At(gems, next) == At(gems, cell); next = next + step) ++length;
    }
    if (length >= kShortestLine) total += length;
  }
  return total;
}

}  // namespace

GemReader::GemReader(const Board& board, const Screenshot& picture, const std::function<Vec2(Cell)>& centre_of) {
  for (const Zone* zone : board.grid().Forwards()) {
    places_.push_back({zone->cell, centre_of(zone->cell)});
    // Special gems look different from their kind, so only plain ones teach a colour. A kind with
    // no plain gem in the picture stays unknown.
    if (zone->power == kPlainGem) colours_[zone->type] = ColourAt(picture, places_.back().centre);
  }
}

GemReader::Gems GemReader::Read(const Screenshot& screen) const {
  Gems gems;
  // Cells without a stored place keep this value.
  for (auto& row : gems) row.fill(kUnclear);
  for (const auto& [cell, centre] : places_) At(gems, cell) = KindOf(ColourAt(screen, centre));
  return gems;
}

bool GemReader::LooksSettled(const Gems& gems) const {
  const auto is_unclear = [&](const Place& place) { return At(gems, place.cell) == kUnclear; };
  return std::ranges::count_if(places_, is_unclear) <= kMostUnclear;
}

// Each swap is tried on the by-value copy and then undone, so that the next one starts from the
// same board. Stepping only right and down meets each pair once.
std::vector<GemReader::Swap> GemReader::Swaps(Gems gems) const {
  std::vector<Swap> swaps;
  for (const Place& from : places_) {
    for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
      const auto to = std::ranges::find(places_, from.cell + Step(axis), &Place::cell);
      if (to == places_.end()) continue;
      std::swap(At(gems, from.cell), At(gems, to->cell));
      swaps.push_back({from.centre, to->centre, LinedUp(gems, from.cell) + LinedUp(gems, to->cell)});
      std::swap(At(gems, from.cell), At(gems, to->cell));
    }
  }
  // Stable, so that an unchanged board gives the same order each time and a caller can work down
  // the list.
  std::ranges::stable_sort(swaps, std::greater(), &Swap::lined_up);
  return swaps;
}

// Averages a square of 28 by 28 pixels, 784 samples, with the lowest byte of the colour as channel
// 0.
GemReader::Colour GemReader::ColourAt(const Screenshot& screen, Vec2 centre) {
  constexpr int kSamples = 4 * kSampleRadius * kSampleRadius;
  Colour mean{};
  for (int dy = -kSampleRadius; dy < kSampleRadius; ++dy) {
    for (int dx = -kSampleRadius; dx < kSampleRadius; ++dx) {
      const std::uint32_t rgb = screen.RgbAt(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
      for (int channel = 0; channel < 3; ++channel) mean[channel] += (rgb >> 8 * channel & 0xFF) / double{kSamples};
    }
  }
  return mean;
}

// Needs at least one learnt colour. A gem that is off by 40 in each channel lies about 69 away and
// still matches; off by 45 it lies about 78 away and is unclear.
int GemReader::KindOf(const Colour& colour) const {
  const auto distance = [&](const auto& known) {
    return std::hypot(known.second[0] - colour[0], known.second[1] - colour[1], known.second[2] - colour[2]);
  };
  const auto nearest = std::ranges::min_element(colours_, {}, distance);
  return distance(*nearest) < kSameColour ? nearest->first : kUnclear;
}

}  // namespace torvane
