/*
 * Collects records of what the player does and uploads them to the server. CreatePocket puts the
 * newest at the front, in memory only; ReportMessage, reached through checkInternetConnection,
 * saves the list and posts the whole of it. Records leave only after a successful answer, so those
 * of a failed upload are sent again by the next report.
 */
#include <utility>

#include <fmt/format.h>

#include "online/web_service.h"
#include "platform/clock.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr std::size_t kMaxPockets = 300;
constexpr std::string_view kUploadPath = "/Production/Torvane/PostDataWithSession.php";

// Numbers are not padded: nine hours, seven minutes and two seconds end as 9:7:2.
std::string TimeText(const LocalTime& time) {
  return fmt::format("{}-{}-{} {}:{}:{}", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

Message BuildMessage() {
  Message records = Message::array();
  for (auto pocket = Config::pockets.rbegin(); pocket != Config::pockets.rend(); ++pocket) {
    const auto& [level, time, action, info] = *pocket;
    records.push_back({{"Level", level.value_or("null")}, {"Time", time}, {"Action", action}, {"Loc", info}});
  }
  return {{"User", Config::device_id},
          {"Version", Config::platform == TargetPlatform::kIos ? "IOS" : "ANDROID"},
          {"Test", std::to_string(Config::debug)},
          {"ResVer", Config::build_version},
          {"Device", Config::device_type},
          {"Session", std::to_string(Config::session)},
          {"TMXVer", Config::device_lang},
          {"BalVer", "1"},
          {"Messages", std::move(records)}};
}

void SavePockets() {
  Config::my_so->Write(key::kPockets, Config::pockets);
  Config::my_so->Flush();
}

// Uploads overlap and are answered in any order, but each carries all the records up to some point. So the records
// leave oldest first, and a count of them says which an answer accounts for.
void handleServerResponse(std::size_t delivered_by_upload) {
  // Say uploads of 3 and then 5 records overlap, counting from zero. If the second is answered
  // first, five records go and the count becomes 5; the first answer's 3 then removes nothing.
  for (; Config::pockets_delivered < delivered_by_upload && !Config::pockets.empty(); ++Config::pockets_delivered) {
    Config::pockets.pop_back();
  }
  SavePockets();
}

void ReportMessage() {
  if (Config::pockets.empty()) return;
  SavePockets();
  const std::size_t delivered_by_upload = Config::pockets_delivered + Config::pockets.size();
  PostMessage(kUploadPath, BuildMessage(), [delivered_by_upload](const Http::Answer& answer) {
    if (answer) handleServerResponse(delivered_by_upload);
  });
}

}  // namespace

void Config::CreatePocket(std::optional<std::string> level, std::string action, std::string info) {
  // At 300 records new ones are refused, and the old ones kept, until an upload is answered.
  if (pockets.size() >= kMaxPockets || debug != 0) return;
  pockets.insert(pockets.begin(),
                 {std::move(level), TimeText(services->clock.LocalNow()), std::move(action), std::move(info)});
}

void Config::checkInternetConnection() { ReportMessage(); }

}  // namespace torvane
