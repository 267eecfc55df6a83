#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/http.h"

namespace torvane {

// What the game sends to its server. The members keep their order, and every value in one must be a string.
using Message = nlohmann::ordered_json;

std::string ServerUrl(std::string_view path);

// Posts the message as the form field "data". The request is not repeated, and outlives the screen that made it.
void PostMessage(std::string_view path, const Message& message, Http::Handler handler);

// Calls an operation of the friends and score service, such as "levelState". `on_answer` gets the answer's JSON
// object, or null for any other text; a failed request calls nothing.
void CallWebService(std::string_view operation, const Message& message,
                    std::function<void(const nlohmann::json&)> on_answer = nullptr);

}  // namespace torvane
