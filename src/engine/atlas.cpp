/*
 * Reads an XML descriptor into named rectangles and turns them into regions of one texture. Parse
 * refuses a malformed document or an entry without a usable size; the Atlas constructor then puts
 * the entries in a map sorted by name, which serves both single lookups and the prefix runs of
 * Frames.
 */
#include "engine/atlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace torvane {

AtlasDescriptor AtlasDescriptor::Parse(std::string_view xml) {
  pugi::xml_document document;
  const bool well_formed = document.load_buffer(xml.data(), xml.size());
  const pugi::xml_node root = document.child("TextureAtlas");
  if (!well_formed || !root) throw std::runtime_error("not an atlas descriptor");

  AtlasDescriptor descriptor{.image_path = root.attribute("imagePath").value()};
  for (const pugi::xml_node node : root.children("SubTexture")) {
    const SubTexture& added = descriptor.sub_textures.emplace_back(SubTexture{
        .name = node.attribute("name").value(),
        .x = node.attribute("x").as_int(),
        .y = node.attribute("y").as_int(),
        .width = node.attribute("width").as_int(),
        .height = node.attribute("height").as_int(),
        .rotated = node.attribute("rotated").as_bool(),
        .density = node.attribute("density").as_double(1),
    });
    // A missing width or height reads as 0 and is refused here, while a missing density reads as
    // 1. Written as !(density > 0), the test also refuses NaN.
    if (added.width <= 0 || added.height <= 0 || !(added.density > 0)) {
      throw std::runtime_error(fmt::format("region \"{}\" of {} has no size", added.name, descriptor.image_path));
    }
  }
  return descriptor;
}

AtlasDescriptor::SubTexture* AtlasDescriptor::Find(std::string_view name) {
  const auto found = std::ranges::find(sub_textures, name, &SubTexture::name);
  // Points into sub_textures, so adding entries may invalidate it.
  return found == sub_textures.end() ? nullptr : &*found;
}

Atlas::Atlas(const std::shared_ptr<const Texture>& texture, const AtlasDescriptor& descriptor)
    : image_path_(descriptor.image_path) {
  for (const AtlasDescriptor::SubTexture& sub : descriptor.sub_textures) {
    // try_emplace keeps the first of several entries with one name.
    regions_.try_emplace(sub.name, texture, Rect{sub.x, sub.y, sub.width, sub.height}, sub.rotated, sub.density);
  }
}

const Region& Atlas::operator[](std::string_view name) const {
  const auto found = regions_.find(name);
  if (found == regions_.end()) throw std::out_of_range(fmt::format("no region \"{}\" in {}", name, image_path_));
  return found->second;
}

std::vector<Region> Atlas::Frames(std::string_view prefix) const {
  std::vector<Region> frames;
  // Names sharing a prefix lie together in the sorted map, from lower_bound on. They are ordered
  // by character: "run10" comes before "run2", so frame numbers need leading zeros.
  for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it) {
    frames.push_back(it->second);
  }
  if (frames.empty()) throw std::out_of_range(fmt::format("no frames \"{}\" in {}", prefix, image_path_));
  return frames;
}

}  // namespace torvane
