#pragma once

#include <span>

#include <nlohmann/json_fwd.hpp>

namespace torvane {

class Records;

// One operation of the game's web service: a POST whose form field "data" holds the JSON message.
struct GameOperation {
  const char* path;
  // Throws BadRequest for a malformed message.
  nlohmann::json (*answer)(Records& records, const nlohmann::json& message);
};

std::span<const GameOperation> GameOperations();

}  // namespace torvane
