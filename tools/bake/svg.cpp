/*
 * Turns SVG documents into bitmaps, and drawings into cached PNG files with their measures. A
 * drawing is parsed and checked on every call, since its size and its cache key come from the
 * document; librsvg and Cairo run only when the cache lacks the picture. Errors found on the way
 * are plain runtime errors, to which the outermost call adds the source to blame.
 */
#include "bake/svg.h"

#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "bake/canvas.h"

namespace torvane {
namespace {

constexpr double kDefaultDensity = 2;

int Texels(double units, double density) { return static_cast<int>(std::lround(units * density)); }

// Cairo keeps a texel as one premultiplied ARGB word.
Texel Unpremultiply(uint32_t argb) {
  // Each channel is divided by alpha, with half of alpha added to round to nearest: 64 at alpha
  // 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by
  // zero.
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Picture RenderChecked(const Drawing& drawing, const fs::path& art, const Cache& cache) {
  const std::string svg = ReadFile(drawing.svg);
  pugi::xml_document document;
  if (const auto parsed = document.load_string(svg.c_str()); !parsed) throw std::runtime_error(parsed.description());
  if (document.select_node("//text")) throw std::runtime_error("<text> depends on installed fonts; draw it as paths");

  const pugi::xml_node root = document.child("svg");
  const double width = root.attribute("width").as_double();
  const double height = root.attribute("height").as_double();
  const double density = root.attribute("data-density").as_double(kDefaultDensity);
  // Tested before rounding, so a side that passes comes to at least one texel. A missing width or
  // height reads as 0 and is refused here, before RenderSvg would divide by it.
  for (const double side : {width * density, height * density}) {
    if (side >= 1 && side <= kMaxAtlasSide) continue;
    throw std::runtime_error(fmt::format("width and height must each come to 1 to {} texels", kMaxAtlasSide));
  }

  // Size and density need no entry of their own, since they stand in the text of the document.
  // Included files do, or a change to a shared part would leave old pictures in use.
  CacheKey key("picture");
  key.Add(svg);
  for (const pugi::xpath_node& include : document.select_nodes("//xi:include")) {
    key.AddFile(art / include.node().attribute("href").value());
  }
  const fs::path folder = cache.Get(key, [&](const fs::path& out) {
    Bitmap bitmap = RenderSvg(svg, art, width, height, density);
    bitmap.BleedColour();
    bitmap.Save(out / "picture.png", Bitmap::Compression::kQuick);
  });
  return {.name = drawing.svg.stem(),
          .source = drawing.source,
          .png = folder / "picture.png",
          .width = Texels(width, density),
          .height = Texels(height, density),
          .density = density};
}

}  // namespace

Picture RenderDrawing(const Drawing& drawing, const fs::path& art, const Cache& cache) {
  try {
    return RenderChecked(drawing, art, cache);
  } catch (const std::runtime_error& error) {
    // A script can write many drawings, so the message then starts with the name of the one that
    // failed, such as "banner.png.svg: ".
    const bool generated = drawing.svg != drawing.source;
    throw BakeError(drawing.source, (generated ? drawing.svg.filename().string() + ": " : "") + error.what());
  }
}

Bitmap RenderSvg(const std::string& svg, const fs::path& folder, double width, double height, double density) {
  g_autoptr(GError) error = nullptr;
  // "drawing.svg" need not exist. It only gives librsvg a base, so that relative references start
  // from `folder`.
  g_autoptr(GFile) base = g_file_new_for_path((folder / "drawing.svg").c_str());
  // The stream reads the string's own memory without a copy, so `svg` has to outlive it.
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
  if (!handle) throw std::runtime_error(error->message);

  Bitmap bitmap(Texels(width, density), Texels(height, density));
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height()));
  const Canvas canvas(cairo_create(surface.get()));
  // Scaled to the rounded size, so that a picture that fills its box has no half-covered last row.
  cairo_scale(canvas.get(), bitmap.Width() / width, bitmap.Height() / height);
  // The viewport is in the document's units, as the canvas is already scaled to texels.
  const RsvgRectangle viewport{.width = width, .height = height};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    throw std::runtime_error(error->message);
  }

  // Cairo may still hold back drawing; the pixels can be read directly only after a flush.
  cairo_surface_flush(surface.get());
  const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    // One pointer can run through all rows, because a row of 32-bit texels has no padding in
    // Cairo.
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, y) = Unpremultiply(*argb++);
  }
  return bitmap;
}

}  // namespace torvane
