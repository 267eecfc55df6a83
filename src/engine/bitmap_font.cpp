/*
 * Builds a font's metrics and glyph table from its XML description, and looks glyphs up by
 * character. Parse reads absent elements and attributes as empty or zero and leaves it to one
 * check at the end to refuse an incomplete result.
 */
#include "engine/bitmap_font.h"

#include <stdexcept>

#include <pugixml.hpp>

namespace torvane {

FontDescriptor FontDescriptor::Parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) throw std::runtime_error("the font description is not XML");

  // Finds the first element of that name at any depth, so the root's name does not matter. Without
  // one it gives a null node, whose attributes read as zero.
  const auto element = [&](std::string_view name) {
    return document.find_node([name](pugi::xml_node node) { return node.name() == name; });
  };
  const auto number = [](pugi::xml_node node, const char* name) { return node.attribute(name).as_double(); };
  const pugi::xml_node info = element("info");
  const pugi::xml_node common = element("common");

  FontDescriptor font{
      .image_path = document.document_element().attribute("imagePath").value(),
      .face = info.attribute("face").value(),
      .size = number(info, "size"),
      .line_height = number(common, "lineHeight"),
      .page_size = {number(common, "scaleW"), number(common, "scaleH")},
  };
  for (const pugi::xml_node node : element("chars").children("char")) {
    // A repeated id overwrites the earlier glyph.
    font.glyphs[node.attribute("id").as_uint()] = {
        .source = {number(node, "x"), number(node, "y"), number(node, "width"), number(node, "height")},
        .offset = {number(node, "xoffset"), number(node, "yoffset")},
        .advance = number(node, "xadvance"),
    };
  }
  const bool has_metrics = font.size > 0 && font.line_height > 0 && font.page_size.x > 0 && font.page_size.y > 0;
  if (!has_metrics || font.glyphs.empty()) throw std::runtime_error("the font description is incomplete");
  return font;
}

// The pointer refers into descriptor_, so it must not be kept beyond the font.
const FontDescriptor::Glyph* BitmapFont::Find(char32_t character) const {
  const auto found = descriptor_.glyphs.find(character);
  return found == descriptor_.glyphs.end() ? nullptr : &found->second;
}

}  // namespace torvane
