/*
 * Ties cairo surfaces and drawing contexts to unique pointers, with one deleter whose overloads
 * release either kind.
 */
#pragma once

#include <memory>

#include <cairo.h>

namespace torvane {

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* canvas) const { cairo_destroy(canvas); }
};

using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Canvas = std::unique_ptr<cairo_t, CairoDeleter>;

}  // namespace torvane
