#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace torvane {

// The quoted texts and bare numbers of an XML or JSON document, as parts of it.
std::vector<std::string_view> ValuesOf(std::string_view document);

// Values that readers tend to trip over, written without quotes.
std::span<const std::string_view> OddValues();

// The document with a few odd values in it, or cut short, or with a byte changed, or something else altogether.
std::string Garble(std::string document, Random& random);

}  // namespace torvane
