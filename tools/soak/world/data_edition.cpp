/*
 * Edits the baked XML in memory and prints it back as text. ComposeLocs first sets the number of
 * maps, then the levels on each, then the rules of each level, so that copies made on the way are
 * edited like the rest; tutorials that point past the new ends go last. ComposeMainData wraps such
 * a text and both string tables in one document. Each text that is parsed passes through Require.
 */
#include "soak/world/data_edition.h"

#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace torvane {
namespace {

constexpr int kSecondsPerMove = 3;

// A list of its own, because callers add and remove children while they go through it.
std::vector<pugi::xml_node> Children(pugi::xml_node parent, const char* name) {
  return {parent.children(name).begin(), parent.children(name).end()};
}

// With 3 children, a count of 5 adds two copies of the third, and a count of 2 removes the third.
// To grow, the parent must already have such a child to copy.
void Resize(pugi::xml_node parent, const char* name, int count) {
  const std::vector<pugi::xml_node> children = Children(parent, name);
  for (auto i = std::ssize(children); i < count; ++i) parent.append_copy(children.back());
  for (int i = count; i < std::ssize(children); ++i) parent.remove_child(children[i]);
}

// The tags are laid out anew, in rows, so that those of added levels do not lie on one another.
void ResizeRoad(pugi::xml_node loc, int levels) {
  constexpr int kTagsPerRow = 5;
  constexpr int kPitch = 130;
  Resize(loc, "quad", levels);
  int index = 0;
  for (const pugi::xml_node quad : loc.children("quad")) {
    // Index 7 falls in column 2 of row 1, at x = 250 + 260 = 510 and y = 2200 - 130 = 2070.
    quad.attribute("qel_map_x") = 250 + kPitch * (index % kTagsPerRow);
    quad.attribute("qel_map_y") = 2200 - kPitch * (index / kTagsPerRow);
    ++index;
  }
}

void EditLevel(pugi::xml_node quad, const DataEdition& edition) {
  if (edition.moves) {
    // A missing moves_cnt also reads as 0, and so makes the level timed. An edition with 4 moves
    // gives such a level 12 seconds.
    const bool timed = quad.attribute("moves_cnt").as_int() == 0;
    quad.attribute(timed ? "time_cnt" : "moves_cnt") = *edition.moves * (timed ? kSecondsPerMove : 1);
  }
  if (!edition.easy) return;
  // With one threshold for all three, the score that earns the first star earns the others too.
  for (const char* mark : {"star_1", "star_2", "star_3"}) quad.attribute(mark) = 10;
  quad.remove_child("conditions");
  pugi::xml_node conditions = quad.append_child("conditions");
  conditions.append_attribute("apply") = true;
  conditions.append_child("condition").append_attribute("id") = "star";
}

void DropOrphanedTutorials(pugi::xml_node tutorials, const DataEdition& edition) {
  for (const pugi::xml_node tutor : Children(tutorials, "tutor")) {
    const auto beyond = [tutor](const char* index, std::optional<int> count) {
      // The indexes count from 0: of 3 maps the last is 2, so a tutorial for map 3 goes. Without a
      // count none goes.
      return count && tutor.attribute(index).as_int() >= *count;
    };
    if (beyond("map", edition.maps) || beyond("lev", edition.levels)) tutorials.remove_child(tutor);
  }
}

// A build that bakes the assets anew while the soak runs can leave a file cut short for a moment. What pugixml parsed
// of it up to the cut would still print as a whole document, and the game would rightly refuse that as its own data.
void Require(const pugi::xml_parse_result& result, std::string_view document) {
  if (!result) {
    throw std::runtime_error(fmt::format("{} is broken at byte {}: {}", document, result.offset, result.description()));
  }
}

std::string Print(const pugi::xml_document& document) {
  std::ostringstream text;
  document.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace

std::string ComposeLocs(const Assets& assets, const DataEdition& edition) {
  pugi::xml_document document;
  Require(document.load_string(assets.Read("locs.xml").c_str()), "the baked locs.xml");
  const pugi::xml_node root = document.document_element();
  if (edition.maps) Resize(root, "loc", *edition.maps);
  for (const pugi::xml_node loc : root.children("loc")) {
    if (edition.levels) ResizeRoad(loc, *edition.levels);
    for (const pugi::xml_node quad : loc.children("quad")) EditLevel(quad, edition);
  }
  DropOrphanedTutorials(root.child("tutorial"), edition);
  return Print(document);
}

std::string ComposeMainData(const Assets& assets, const std::string& locs) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("data");
  const auto append = [&root](const char* name, const std::string& text, std::string_view document) {
    Require(root.append_buffer(text.data(), text.size()), document);
    // The element just parsed is the last child, so it has to be renamed before the next text is
    // appended.
    root.last_child().set_name(name);
  };
  append("locs", locs, "the edition of locs.xml");
  append("ru", assets.Read("lang_ru.xml"), "the baked lang_ru.xml");
  append("en", assets.Read("lang_en.xml"), "the baked lang_en.xml");
  return Print(document);
}

}  // namespace torvane
