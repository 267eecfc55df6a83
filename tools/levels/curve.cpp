/*
 * Draws the bot's results as one SVG chart, with levels along the x axis and the share of games up
 * the y axis. Chart turns level and share into picture coordinates in At, and its drawing methods
 * append elements to the svg string. SVG paints in document order, so the order of calls in
 * DrawCurve decides what lies on top. DrawCurve finally wraps the elements in the outer tag and a
 * white background.
 */
#include "levels/curve.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/geometry.h"

namespace torvane {
namespace {

constexpr Vec2 kPicture{1200, 440};
// Ends at y 386, which leaves 54 units below it for the two lines of text that Map writes at 408
// and 428.
constexpr Rect kPlot{60, 56, 1116, 330};
constexpr int kGridPercent = 20;

constexpr std::string_view kInk = "#33204a";
constexpr std::string_view kGrid = "#ded8e6";
constexpr std::string_view kWins = "#1f8a8c";
constexpr std::string_view kThreeStars = "#e59a1c";

class Chart {
 public:
  explicit Chart(int levels) : levels_(levels) {}

  // Level n spans from n - 1 to n.
  Vec2 At(double level, double share) const {
    // The y axis of SVG points down, so the share is subtracted from the bottom. Halfway through
    // the levels, a share of 0.5 lands at x 618 and y 221.
    return {kPlot.x + kPlot.width * level / levels_, kPlot.Bottom() - kPlot.height * share};
  }

  void Line(Vec2 from, Vec2 to, std::string_view colour, double width) {
    svg += fmt::format(R"(<path d="M{:.1f} {:.1f}L{:.1f} {:.1f}" stroke="{}" stroke-width="{}"/>)"
                       "\n",
                       from.x, from.y, to.x, to.y, colour, width);
  }

  // The text goes into the markup unescaped, so it must not contain characters such as < or &.
  void Label(Vec2 at, std::string_view text, std::string_view anchor, std::string_view colour = kInk) {
    svg += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" fill="{}">{}</text>)"
                       "\n",
                       at.x, at.y, anchor, colour, text);
  }

  // Takes the rate as a member function pointer, so one loop serves both curves. The points
  // attribute stays open while the loop fills it, and the last append closes it.
  void Curve(std::span<const MapReport> maps, double (LevelReport::*rate)() const, std::string_view colour) {
    svg +=
        fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="1.4" stroke-linejoin="round" points=")", colour);
    for (const MapReport& map : maps) {
      for (const LevelReport& report : map) {
        // Half a level back is the middle of the level's span: level 1 is drawn at 0.5.
        const Vec2 point = At(report.level - 0.5, (report.*rate)());
        svg += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
      }
    }
    svg += "\"/>\n";
  }

  void Scale() {
    for (int percent = 0; percent <= 100; percent += kGridPercent) {
      const Vec2 left = At(0, percent / 100.0);
      Line(left, At(levels_, percent / 100.0), kGrid, 1);
      Label(left + Vec2{-8, 5}, fmt::format("{}%", percent), "end");
    }
  }

  void Map(int number, const MapReport& map) {
    const int first = map.front().level;
    const int last = map.back().level;
    const double mean = MeanWinRate(map);
    Line(At(last, 0), At(last, 1), kGrid, 1);
    // Starts at first - 1, the left edge of the first level, so the mean's line covers the map's
    // full width and meets the next one's edge.
    Line(At(first - 1, mean), At(last, mean), kInk, 2.5);
    const Vec2 foot = At((first - 1 + last) / 2.0, 0);
    Label(foot + Vec2{0, 22}, fmt::format("Map {}: {:.0f}% won", number, 100 * mean), "middle");
    Label(foot + Vec2{0, 42}, fmt::format("levels {} to {}", first, last), "middle");
  }

  std::string svg;

 private:
  int levels_;
};

}  // namespace

std::string DrawCurve(std::span<const MapReport> maps) {
  // The last level's number sets the width of the x axis, so the maps must be in order and neither
  // the list nor its last map may be empty.
  Chart chart(maps.back().back().level);
  chart.Scale();
  // Drawn before the wins, so that the win curve stays on top where the two cross.
  chart.Curve(maps, &LevelReport::ThreeStarRate, kThreeStars);
  chart.Curve(maps, &LevelReport::WinRate, kWins);
  for (int i = 0; i < std::ssize(maps); ++i) chart.Map(i + 1, maps[i]);

  constexpr double kTitleY = 34;
  // Quotes the number of games from the very first level, which holds for the chart only if all
  // levels were played equally often.
  chart.Label({kPlot.x, kTitleY}, fmt::format("The bot's {} games of each level", maps[0][0].games), "start");
  chart.Label({kPlot.Right() - 180, kTitleY}, "won", "end", kWins);
  chart.Label({kPlot.Right(), kTitleY}, "won with three stars", "end", kThreeStars);

  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="Manrope, sans-serif" font-size="15">
<rect width="{0}" height="{1}" fill="white"/>
{2}</svg>
)",
      kPicture.x, kPicture.y, chart.svg);
}

}  // namespace torvane
