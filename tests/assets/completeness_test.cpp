/*
 * Holds the names that the code asks for against the assets folder. The names come from two
 * places: the hand-kept lists of named_in_code.h, and a scan of the source text for literals
 * passed to lookups. The fixture loads the atlases and both string tables anew for each test, and
 * the tests only read them. Checks inside the loops are expectations, so one run reports all the
 * names that are lacking.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "assets/named_in_code.h"
#include "engine/utf8.h"
#include "platform/folder_assets.h"
#include "shell/atlas_slots.h"

namespace torvane {
namespace {

using Names = std::vector<std::string>;

// Pairs an atlas, named without its "_atlas.png", with the pictures it must hold. The four map
// atlases share a list, so a picture named there is looked for in each of them.
constexpr std::pair<const char*, const char*> kAtlases[] = {
    {"common", kCommonPictures}, {"level", kLevelPictures}, {"title", kTitlePictures}, {"spin", kSpinPictures},
    {"map_1", kMapPictures},     {"map_2", kMapPictures},   {"map_3", kMapPictures},   {"map_4", kMapPictures}};

// Splits at any whitespace, line breaks included, so the break that opens each list yields no
// empty name.
Names Words(const char* list) {
  std::istringstream stream(list);
  return {std::istream_iterator<std::string>(stream), {}};
}

// The string literals under src/ that follow one of `openers` directly and are not joined to anything.
Names LiteralsAfter(std::initializer_list<std::string_view> openers) {
  Names literals;
  for (const auto& file : std::filesystem::recursive_directory_iterator(TORVANE_SOURCE_DIR "/src")) {
    if (!file.is_regular_file()) continue;
    std::ifstream stream(file.path());
    for (std::string line; std::getline(stream, line);) {
      // Cuts off a line comment first, so that names mentioned there are not taken for lookups.
      std::istringstream pieces(line.substr(0, line.find("//")));
      // Splitting at quotes yields code and literal by turns: atlas["btn"] gives the code atlas[
      // and then the literal btn, with ] next in the stream.
      for (std::string code, literal; std::getline(pieces, code, '"') && std::getline(pieces, literal, '"');) {
        const bool opened = std::ranges::any_of(openers, [&](auto opener) { return code.ends_with(opener); });
        // A blank after the closing quote, as in "combo_" + number, marks a literal that is only
        // part of a name, so it is passed over. At the end of the line peek gives end of file, and
        // the literal counts.
        if (opened && pieces.peek() != ' ') literals.push_back(literal);
      }
    }
  }
  return literals;
}

class Completeness : public testing::Test {
 protected:
  // A `name` that ends in * stands for any that begins so.
  bool Holds(const std::string& atlas, std::string_view name) const {
    return std::ranges::any_of(atlases_.Slot(atlas + "_atlas.png").sub_textures, [&](const auto& picture) {
      // hat_* is satisfied by one picture whose name begins with hat_, however many the clip
      // needs; a name without the star must match in full.
      return name.ends_with('*') ? picture.name.starts_with(name.substr(0, name.size() - 1)) : picture.name == name;
    });
  }

  // Looks for the file before reading it, then for the four bytes that open an Ogg stream, so an
  // empty file or one of another format fails.
  bool HasSound(const std::string& name) const {
    const std::filesystem::path file = std::filesystem::path(files_.folder()) / (name + ".ogg");
    return std::filesystem::exists(file) && files_.Read(name + ".ogg").starts_with("OggS");
  }

  // Must stay the first member: the atlases and the tables below are built from it, in the order
  // of declaration.
  const FolderAssets files_{TORVANE_ASSETS_DIR};
  const AtlasSlots atlases_{files_};
  const StringTable ru_{files_.Read("lang_ru.xml")};
  const StringTable en_{files_.Read("lang_en.xml")};
};

// Parsing checks each picture, bitmap and string id that the data names.
TEST_F(Completeness, TheShippedGameDataPassesTheCheck) {
  const GameData data = ParseGameData(files_.Read("locs.xml"), atlases_, ru_, en_);
  // Asking for the levels before the map after the last gives the total.
  EXPECT_EQ(data.LevelsBefore(data.MapCount()), 360);
  for (const MapData& map : data.maps) EXPECT_FALSE(files_.Read(map.atlas + ".png").empty());
}

TEST_F(Completeness, EachAtlasHoldsThePicturesOfItsScreens) {
  for (const auto& [atlas, pictures] : kAtlases) {
    for (const std::string& picture : Words(pictures)) EXPECT_TRUE(Holds(atlas, picture)) << atlas << ": " << picture;
  }
}

TEST_F(Completeness, EverySoundIsBaked) {
  for (const std::string& sound : Words(kSoundNames)) EXPECT_TRUE(HasSound(sound)) << sound;
}

TEST_F(Completeness, BothTablesHoldTheSameIdsAndAllThatTheCodeShows) {
  // Asking the English table is enough, since the two loops below carry the result over to the
  // Russian one.
  for (const std::string& id : Words(kStringIds)) EXPECT_TRUE(en_.Has(id)) << id;
  for (const auto& [id, text] : en_.texts()) EXPECT_TRUE(ru_.Has(id)) << "Russian lacks " << id;
  for (const auto& [id, text] : ru_.texts()) EXPECT_TRUE(en_.Has(id)) << "English lacks " << id;
}

// Catches a slip of the pen, and a new name that has not reached the lists.
TEST_F(Completeness, EveryNameLookedUpInTheSourcesExists) {
  const Names pictures = LiteralsAfter({"atlas[", "atlas_[", "AddPicture(", "AddCover(", ".picture = "});
  const Names ids = LiteralsAfter({"Config::Text(", "AddText("});
  // Without this, a changed way of writing lookups would leave the lists empty and the loops below
  // would pass without checking a thing.
  EXPECT_FALSE(pictures.empty() || ids.empty()) << "the lookups are no longer written the way this test expects";
  for (const std::string& picture : pictures) {
    // The literal does not tell which atlas it is looked up in, so a picture found in any of them
    // will do.
    EXPECT_TRUE(std::ranges::any_of(kAtlases, [&](const auto& atlas) { return Holds(atlas.first, picture); }))
        << picture;
  }
  for (const std::string& id : ids) EXPECT_TRUE(en_.Has(id)) << id;
  for (const std::string& sound : LiteralsAfter({"PlayEffect(", "PlayMusic("})) EXPECT_TRUE(HasSound(sound)) << sound;
}

TEST_F(Completeness, TheFontHasEveryCharacterOfEveryText) {
  for (const StringTable* table : {&ru_, &en_}) {
    for (const auto& [id, text] : table->texts()) {
      for (std::string_view rest = text; !rest.empty();) {
        // This label alone has its backslash and n turned into a line break.
        if (id == "restart_word" && rest.starts_with("\\n")) rest.remove_prefix(1);
        // Taking a code point must also shorten `rest`, or the loop would not end. Of the pair in
        // restart_word just the backslash was dropped, so the n is still looked up, as a letter.
        EXPECT_TRUE(atlases_.font().glyphs.contains(TakeCodePoint(rest))) << id << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace torvane
