#include "online/web_service.h"

#include <utility>

#include <fmt/format.h>

#include "platform/json_answer.h"
#include "shell/config.h"

namespace torvane {

std::string ServerUrl(std::string_view path) { return Config::services->app.server_url + std::string(path); }

void PostMessage(std::string_view path, const Message& message, Http::Handler handler) {
  const std::string text = message.dump(-1, ' ', /*ensure_ascii=*/false, Message::error_handler_t::replace);
  Config::services->http.PostForm(ServerUrl(path), {{"data", text}}, Config::lifetime, std::move(handler));
}

namespace {

// Where a request that failed ends. It is not repeated, and whatever waited for its answer stays as it was: a progress
// recall, for one, ends before it has changed anything.
void GetError() {}

}  // namespace

void CallWebService(std::string_view operation, const Message& message,
                    std::function<void(const nlohmann::json&)> on_answer) {
  PostMessage(fmt::format("/Torvane/{}.php", operation), message,
              [on_answer = std::move(on_answer)](const Http::Answer& answer) {
                if (!answer) return GetError();
                if (on_answer) on_answer(ParseAnswer(*answer));
              });
}

}  // namespace torvane
