/*
 * Runs the program on a virtual display, finds its window and moves it to the corner, so that
 * positions in a screenshot are positions in the window. Each action starts an xdotool process of
 * its own and does not wait for the program to react; Watch does that, for the constructor too.
 */
#include "support/game_window.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace torvane {
namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

GameWindow::GameWindow(const VirtualDisplay& display, std::vector<std::string> command,
                       std::vector<std::string> environment)
    : display_(display), program_(std::move(command), Joined(std::move(environment), display.Environment())) {
  Watch("the window", [this](const Screenshot&) {
    // The anchors in the pattern keep out windows whose title merely contains the name.
    Process search({"xdotool", "search", "--onlyvisible", "--name", "^Torvane$"}, display_.Environment());
    // A search without a match exits with an error, leaving 0, which stands for no window yet. Of
    // several matches, one to a line, std::stoul reads the first.
    if (search.ExitStatus() == 0) window_ = std::stoul(search.Output());
    return window_ != 0;
  });
  // In the corner, the window's pixels are the screen's.
  Xdotool(fmt::format("windowmove {} 0 0", window_));
}

void GameWindow::Watch(const std::string& what, const std::function<bool(const Screenshot&)>& condition) {
  try {
    WaitFor(what, [&] {
      // Checked before each look, so a crash ends the wait at once instead of using up the
      // patience.
      if (!program_.IsRunning()) throw std::runtime_error("the program ended before " + what);
      return condition(display_.Look());
    });
  } catch (const std::runtime_error& error) {
    const std::string picture = std::filesystem::absolute(fmt::format("last_look_{}.png", program_.id()));
    // A fresh look, taken after the failure.
    display_.Look().SavePng(picture);
    throw std::runtime_error(fmt::format("{}; see {}\n{}", error.what(), picture, program_.Errors()));
  }
}

void GameWindow::Drag(Vec2 from, Vec2 to) {
  Xdotool(
      fmt::format("mousemove {:.0f} {:.0f} mousedown 1 mousemove {:.0f} {:.0f} mouseup 1", from.x, from.y, to.x, to.y));
}

void GameWindow::Resize(int width, int height) { Xdotool(fmt::format("windowsize {} {} {}", window_, width, height)); }

void GameWindow::Hide() { Xdotool(fmt::format("windowunmap {}", window_)); }

// Words are split at white space, so no single argument can contain a space.
void GameWindow::Xdotool(const std::string& words) const {
  std::istringstream line("xdotool " + words);
  Process xdotool({std::istream_iterator<std::string>(line), {}}, display_.Environment());
  if (xdotool.ExitStatus() != 0) throw std::runtime_error("xdotool " + words + ": " + xdotool.Errors());
}

}  // namespace torvane
