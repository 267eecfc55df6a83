#include "bake/font.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "bake/packer.h"
#include "bake/svg.h"

namespace torvane {
namespace {

constexpr std::u32string_view kCharacters =
    U" !\"$%'+,-./0123456789:=?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
static_assert(kCharacters.size() == 140);

constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 516;
constexpr int kDensity = 2;
constexpr int kBaseline = 47;         // Centres the capitals and their drop in the line of 58; the glyphs alone use it.
constexpr int kVerticalOffset = -15;  // The game shifts every glyph by this, so the description shifts it back.
constexpr double kEm = 54;
constexpr double kOutline = 4.4;
constexpr double kDrop = 2.8;
constexpr double kTracking = 1.2;   // Keeps a letter's outline off the white of the letter before it.
constexpr double kWordSpace = 3.5;  // Makes up for what two outlines take from a blank.
constexpr int kMargin = 1;          // Clear units inside a glyph's box, for its edge to fade in when drawn small.
constexpr int kGap = 8;             // Clear units between boxes.

// The info and common lines are the font's own, as the game knows it; glyphs are placed by their offsets alone.
constexpr std::string_view kDescription = R"(<?xml version="1.0"?>
<font imagePath="font_1">
  <info face="specnum" size="50" bold="0" italic="0" charset="" unicode="" stretchH="100" smooth="1" aa="1"
        padding="0,0,0,0" spacing="0,0" outline="0"/>
  <common lineHeight="58" base="45" scaleW="{}" scaleH="{}" pages="1" packed="0"/>
  <pages>
    <page id="0" file="font.png"/>
  </pages>
  <chars count="139">
{}  </chars>
</font>
)";

constexpr std::string_view kGlyphDrawing = R"svg(<g transform="translate({0} {1})" stroke-linejoin="round">
  <g fill="#33204a" stroke="#33204a" stroke-width="{3}"><path d="{2}" transform="translate(0 {4})"/><path d="{2}"/></g>
  <path d="{2}" fill="#fff"/>
</g>)svg";

// Lengths are stage units from the pen's place on the baseline, y pointing down.
struct Glyph {
  char32_t code = 0;
  std::string path;
  TexelRect box;
  int advance = 0;
};

// Turns an outline in the typeface's own units into SVG path data.
struct PathWriter {
  double scale = 0;
  std::string path;

  template <char kCommand, typename... Points>
  static int Append(Points... points, void* user) {
    auto& self = *static_cast<PathWriter*>(user);
    self.path += kCommand;
    for (const FT_Vector* point : {points...}) {
      self.path += fmt::format("{:.3f} {:.3f} ", self.Units(point->x), -self.Units(point->y));
    }
    return 0;
  }

  double Units(FT_Pos length) const { return static_cast<double>(length) * scale; }
};

Glyph TraceGlyph(FT_Face face, char32_t code) {
  using Point = const FT_Vector*;
  constexpr FT_Outline_Funcs kSegments{.move_to = PathWriter::Append<'M', Point>,
                                       .line_to = PathWriter::Append<'L', Point>,
                                       .conic_to = PathWriter::Append<'Q', Point, Point>,
                                       .cubic_to = PathWriter::Append<'C', Point, Point, Point>};
  PathWriter writer{.scale = kEm / face->units_per_EM};
  FT_Outline_Decompose(&face->glyph->outline, &kSegments, &writer);

  const double advance = writer.Units(face->glyph->advance.x) + (code == U' ' ? kWordSpace : kTracking);
  Glyph glyph{.code = code, .advance = static_cast<int>(std::lround(advance))};
  if (writer.path.empty()) return glyph;

  // Closing each contour gives its first corner a round join too.
  for (const char letter : writer.path) glyph.path += letter == 'M' && !glyph.path.empty() ? "ZM" : std::string{letter};
  glyph.path += 'Z';

  FT_BBox bounds;
  FT_Outline_Get_CBox(&face->glyph->outline, &bounds);
  const auto outwards = [](double length) { return static_cast<int>(std::ceil(length + kOutline)) + kMargin; };
  glyph.box.x = -outwards(-writer.Units(bounds.xMin));
  glyph.box.y = -outwards(writer.Units(bounds.yMax));
  glyph.box.width = outwards(writer.Units(bounds.xMax)) - glyph.box.x;
  glyph.box.height = outwards(kDrop - writer.Units(bounds.yMin)) - glyph.box.y;
  return glyph;
}

std::vector<Glyph> TraceGlyphs(const fs::path& typeface) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, typeface.c_str(), 0, &face) != 0) throw BakeError(typeface, "is not a typeface");

  std::vector<Glyph> glyphs;
  for (const char32_t code : kCharacters) {
    if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) {
      throw BakeError(typeface, fmt::format("lacks U+{:04X}", static_cast<uint32_t>(code)));
    }
    glyphs.push_back(TraceGlyph(face, code));
  }
  return glyphs;
}

std::string DescribeGlyph(const Glyph& glyph, const TexelRect& place) {
  return fmt::format(R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" )"
                     R"(xoffset="{}" yoffset="{}" xadvance="{}" page="0" chnl="15"/>)"
                     "\n",
                     static_cast<uint32_t>(glyph.code), place.x, place.y, glyph.box.width, glyph.box.height,
                     glyph.box.x, kBaseline + glyph.box.y - kVerticalOffset, glyph.advance);
}

void WriteFont(const fs::path& typeface, const fs::path& out) {
  const std::vector<Glyph> glyphs = TraceGlyphs(typeface);
  std::vector<TexelRect> places(glyphs.size());
  std::ranges::transform(glyphs, places.begin(), [](const Glyph& glyph) {
    return TexelRect{.width = glyph.box.width + kGap, .height = glyph.box.height + kGap};
  });
  if (!Pack(places, kPageWidth, kPageHeight)) throw BakeError(typeface, "does not fit on the glyph page");

  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
  std::string characters;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    svg += fmt::format(kGlyphDrawing, places[i].x - glyph.box.x, places[i].y - glyph.box.y, glyph.path, 2 * kOutline,
                       kDrop);
    characters += DescribeGlyph(glyph, places[i]);
  }
  Bitmap page = RenderSvg(svg + "</svg>", out, kPageWidth, kPageHeight, kDensity);
  page.BleedColour();
  page.Save(out / "font.png", Bitmap::Compression::kQuick);
  WriteFile(out / "font.xml", fmt::format(kDescription, kPageWidth, kPageHeight, characters));
}

}  // namespace

BakedFont BakeFont(const fs::path& typeface, const Cache& cache) {
  const fs::path folder =
      cache.Get(CacheKey("font").AddFile(typeface), [&](const fs::path& out) { WriteFont(typeface, out); });
  return {.page = {.name = "font",
                   .source = typeface,
                   .png = folder / "font.png",
                   .width = kPageWidth * kDensity,
                   .height = kPageHeight * kDensity,
                   .density = kDensity},
          .description = folder / "font.xml"};
}

}  // namespace torvane
