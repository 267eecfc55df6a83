/*
 * Draws every region of an atlas, scaled and labelled, on one sheet for looking over. Arrange
 * reads the descriptor and gives each region a place, the sheet's height follows from the last
 * place, and Draw then cuts the regions out of the atlas image. Atlases are handled in parallel,
 * each with its own surfaces and output file.
 */
#include "bake/contact_sheet.h"

#include <algorithm>

#include <pugixml.hpp>

#include "bake/bitmap.h"
#include "bake/canvas.h"
#include "bake/jobs.h"

namespace torvane {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kSpacing = 12;
constexpr int kLabelHeight = 20;
constexpr int kLetterWidth = 7;
constexpr double kPixelsPerUnit = 1.25;
constexpr double kLargestSide = 1300;

// `region` is in atlas texels and `place` in sheet pixels, without the label above it.
struct Exhibit {
  std::string name;
  TexelRect region;
  TexelRect place;
};

// Rows of exhibits, from the lowest pictures to the tallest; a family stays together, being of one height.
std::vector<Exhibit> Arrange(const fs::path& descriptor) {
  pugi::xml_document document;
  if (!document.load_file(descriptor.c_str())) throw BakeError(descriptor, "cannot be read");
  std::vector<Exhibit> exhibits;
  for (const pugi::xml_node node : document.child("TextureAtlas").children("SubTexture")) {
    const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
    const TexelRect region{number("x"), number("y"), number("width"), number("height")};
    // Shows pictures at one size per stage unit whatever their density: at density 2 the scale is
    // 1.25 / 2 = 0.625, so 400 x 100 texels become 250 x 62 pixels. The second limit keeps the
    // longer side within 1300, and a missing density counts as 1.
    const double scale = std::min(kPixelsPerUnit / node.attribute("density").as_double(1),
                                  kLargestSide / std::max(region.width, region.height));
    // At least one pixel, so that a very thin region does not vanish.
    const auto scaled = [&](int side) { return std::max(1, static_cast<int>(side * scale)); };
    exhibits.push_back({node.attribute("name").value(), region, {0, 0, scaled(region.width), scaled(region.height)}});
  }
  if (exhibits.empty()) throw BakeError(descriptor, "has no regions");
  std::ranges::stable_sort(exhibits, {}, [](const Exhibit& exhibit) { return exhibit.place.height; });

  TexelRect row{.x = kSpacing};
  for (Exhibit& exhibit : exhibits) {
    // A column is as wide as the picture or its label, whichever is wider; the label is estimated
    // at 7 pixels a byte.
    const int width = std::max(exhibit.place.width, static_cast<int>(exhibit.name.size()) * kLetterWidth) + kSpacing;
    if (row.x + width > kSheetWidth) row = {.x = kSpacing, .y = row.y + row.height};
    exhibit.place.x = row.x;
    exhibit.place.y = row.y + kLabelHeight;
    row.x += width;
    // Overwriting is enough because the exhibits are sorted by height: the latest in a row is its
    // tallest. A picture 62 high makes the row 20 + 62 + 12 = 94.
    row.height = kLabelHeight + exhibit.place.height + kSpacing;
  }
  return exhibits;
}

void Draw(cairo_t* canvas, cairo_surface_t* atlas, const Exhibit& exhibit) {
  const auto& [name, region, place] = exhibit;
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_move_to(canvas, place.x, place.y - 5);
  cairo_show_text(canvas, name.c_str());

  cairo_save(canvas);
  // From here one unit is one atlas texel and the origin is the region's corner. The atlas is
  // shifted to match, and the rectangle keeps its neighbours out. The restore matters, since the
  // next exhibit is placed in sheet pixels.
  cairo_translate(canvas, place.x, place.y);
  cairo_scale(canvas, 1.0 * place.width / region.width, 1.0 * place.height / region.height);
  cairo_set_source_surface(canvas, atlas, -region.x, -region.y);
  cairo_rectangle(canvas, 0, 0, region.width, region.height);
  cairo_fill(canvas);
  cairo_restore(canvas);
}

void WriteContactSheet(const fs::path& png, const fs::path& descriptor, const fs::path& out) {
  const Surface atlas(cairo_image_surface_create_from_png(png.c_str()));
  if (cairo_surface_status(atlas.get()) != CAIRO_STATUS_SUCCESS) throw BakeError(png, "cannot be read");
  const std::vector<Exhibit> exhibits = Arrange(descriptor);
  // The last exhibit is in the bottom row and is the tallest there, so its lower edge sets the
  // sheet's height. Arrange throws when there are no regions, so there is a last one.
  const TexelRect& last = exhibits.back().place;

  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, last.y + last.height + kSpacing));
  const Canvas canvas(cairo_create(sheet.get()));
  cairo_set_source_rgb(canvas.get(), 0.23, 0.44, 0.53);
  cairo_paint(canvas.get());
  cairo_select_font_face(canvas.get(), "Manrope", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(canvas.get(), 12);
  for (const Exhibit& exhibit : exhibits) Draw(canvas.get(), atlas.get(), exhibit);
  if (cairo_surface_write_to_png(sheet.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw BakeError(out, "cannot be written");
  }
}

}  // namespace

void WriteContactSheets(const fs::path& assets, const fs::path& gallery) {
  fs::create_directories(gallery);
  const std::vector<fs::path> atlases = ListFiles(assets, ".png");
  InParallel(atlases.size(), [&](size_t i) {
    const fs::path own = fs::path(atlases[i]).replace_extension(".xml");
    // An atlas without a descriptor of its own is cut up by that of map_1_atlas, so its regions
    // must lie in the same places.
    WriteContactSheet(atlases[i], fs::exists(own) ? own : assets / "map_1_atlas.xml", gallery / atlases[i].filename());
  });
}

}  // namespace torvane
