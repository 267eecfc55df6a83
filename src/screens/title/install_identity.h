#pragma once

#include <string>
#include <string_view>

#include "engine/random.h"

namespace torvane {

// 24 lower-case letters and digits.
std::string GenerateId(Random& random);

// What follows the last blank of an operating system's description that has five or more characters after it.
std::string DeviceTypeOf(std::string_view os);

// Fills in who is playing what: the build, and the device's id and type, which are made once for the life of a save.
void SettleInstallIdentity();

// Records and uploads "Install" the first time, and "Launch" ever after. The upload carries the identity.
void ReportLaunch();

}  // namespace torvane
