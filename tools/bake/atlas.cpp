/*
 * Packs pictures onto one sheet and describes where each landed. The constructor sorts the
 * pictures, refuses duplicates and settles the layout, so Compose and Descriptor only read a
 * finished plan. Cell i belongs to picture i throughout, and both outputs step over the same
 * gutter, which is what keeps the image and its descriptor in agreement.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "bake/packer.h"

namespace torvane {
namespace {

// Cells start on multiples of the gutter, which keeps regions apart down to an eighth of their size.
constexpr int kGutter = 8;
constexpr int kWidthStep = 128;

// Rounds up to a multiple of the gutter, then adds a gutter on both sides: 50 becomes 56 + 16 =
// 72.
int CellSide(int side) { return (side + kGutter - 1) / kGutter * kGutter + 2 * kGutter; }

}  // namespace

Atlas::Atlas(const std::string& name, std::vector<Picture> pictures) : pictures_(std::move(pictures)) {
  if (pictures_.empty()) throw BakeError(name, "has no pictures");
  // Sorting puts equal names side by side, as the search for twins needs, and frees the layout
  // from the order in which the pictures came.
  std::ranges::stable_sort(pictures_, {}, &Picture::name);
  if (const auto twin = std::ranges::adjacent_find(pictures_, {}, &Picture::name); twin != pictures_.end()) {
    throw BakeError(twin[1].source,
                    fmt::format("duplicate region \"{}\", also in {}", twin->name, twin->source.string()));
  }
  LayOut(name);
}

void Atlas::LayOut(const std::string& name) {
  std::vector<TexelRect> cells;
  for (const Picture& picture : pictures_) {
    cells.push_back({.width = CellSide(picture.width), .height = CellSide(picture.height)});
  }
  // Tries 32 widths, from 4096 down to 128, and keeps the layout with the smallest area. A width
  // at which the cells do not fit is passed over.
  for (int width = kMaxAtlasSide; width > 0; width -= kWidthStep) {
    if (!Pack(cells, width, kMaxAtlasSide)) continue;
    int height = 0;
    for (const TexelRect& cell : cells) height = std::max(height, cell.y + cell.height);
    // On equal areas the earlier, wider sheet stays.
    if (!cells_.empty() && width * height >= width_ * height_) continue;
    cells_ = cells;
    width_ = width;
    height_ = height;
  }
  if (cells_.empty()) {
    const auto largest = std::ranges::max_element(pictures_, {}, [](const Picture& p) { return p.width * p.height; });
    throw BakeError(name, fmt::format("does not fit in {0} x {0} texels; its largest picture is {1}", kMaxAtlasSide,
                                      largest->source.string()));
  }
}

Bitmap Atlas::Compose() const {
  Bitmap sheet(width_, height_);
  for (size_t i = 0; i < pictures_.size(); ++i) {
    sheet.Paste(Bitmap::Load(pictures_[i].png), cells_[i].x + kGutter, cells_[i].y + kGutter, cells_[i]);
  }
  return sheet;
}

std::string Atlas::Descriptor(const std::string& image_path) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("TextureAtlas");
  root.append_attribute("imagePath") = image_path.c_str();
  for (size_t i = 0; i < pictures_.size(); ++i) {
    pugi::xml_node region = root.append_child("SubTexture");
    region.append_attribute("name") = pictures_[i].name.c_str();
    region.append_attribute("x") = cells_[i].x + kGutter;
    region.append_attribute("y") = cells_[i].y + kGutter;
    region.append_attribute("width") = pictures_[i].width;
    region.append_attribute("height") = pictures_[i].height;
    region.append_attribute("rotated") = false;
    region.append_attribute("density") = pictures_[i].density;
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace torvane
