#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace torvane {

// Calls `job` with every index below `count`, on all cores. The first failure stops further jobs and is rethrown.
void InParallel(size_t count, const std::function<void(size_t)>& job);

// Runs a program, without a shell, and returns all that it printed. Its failure is blamed on `source`.
std::string RunTool(const std::vector<std::string>& command, const fs::path& source);

}  // namespace torvane
