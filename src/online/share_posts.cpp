/*
 * Composes the game's share posts and deals with the way each dialog ends. The three Config
 * methods differ in texts, picture and ending: the gift post goes through EndGiftPost, which
 * starts the gift only for a finished dialog, while the win posts merely take the blocks away.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "build_settings.h"
#include "online/web_service.h"
#include "platform/log.h"
#include "platform/social_network.h"
#include "shell/config.h"
#include "shell/screens.h"

namespace torvane {
namespace {

constexpr std::string_view kWinPicture = "win_post.jpg";
constexpr std::array kMilestones = {15, 38, 57, 74, 95, 130, 188, 225};

// The post's three texts are the strings whose ids begin with `text_id`.
void Share(const std::string& text_id, std::string_view picture, std::function<void(DialogOutcome)> on_end) {
  SocialNetwork& social = Config::services->social;
  // The share goes ahead all the same; the log line is the only effect.
  if (!social.CanShare()) Config::services->log.Write("The share dialog may be unavailable");
  social.Share({.title = Config::Text(text_id + "_title"),
                .caption = Config::Text(text_id + "_capt"),
                .description = Config::Text(text_id + "_desc"),
                .link_url = fmt::format("https://{}/torvane/linkto-1.html", BuildSettings::kShareHost),
                .picture_url = ServerUrl("/Torvane/site/").append(picture)},
               Config::lifetime, std::move(on_end));
}

// Either screen may be absent, so each pointer is tested.
void RemoveBlocks(DialogOutcome /*whatever*/) {
  if (Config::menu) Config::menu->RemoveBlock();
  if (Config::map) Config::map->RemoveBlock();
}

void StartPostGift() {
  // The time is stored and flushed before the screens are told, so that a restart right afterwards
  // can still find it.
  Config::post_time = Config::Now();
  Config::my_so->Write(key::kPostTime, Config::post_time);
  Config::my_so->Flush();
  if (Config::menu) Config::menu->CreatePostTime();
  if (Config::map) Config::map->CreatePostTime();
}

void EndGiftPost(DialogOutcome outcome) {
  const bool finished = outcome == DialogOutcome::kFinished;
  if (finished) StartPostGift();
  RemoveBlocks(outcome);
  const std::string_view kind = finished ? "post_success" : "post_fail";
  if (Config::menu) Config::menu->CreateWindow(kind);
  if (Config::map) Config::map->CreateWindow(kind);
}

// Level 1 borrows the picture of level 15, giving win_posts/15.jpg; level 38 has its own, and
// level 20, which is not listed, falls back to win_post.jpg.
std::string MilestonePicture(int level) {
  if (level == 1) level = kMilestones.front();
  const bool has_its_own = std::ranges::find(kMilestones, level) != kMilestones.end();
  return has_its_own ? fmt::format("win_posts/{}.jpg", level) : std::string(kWinPicture);
}

}  // namespace

void Config::NewPost() { Share("gift_post", "test_pic.jpg", EndGiftPost); }

void Config::WinPost() { Share("win_post", kWinPicture, RemoveBlocks); }

void Config::WinPostAfter() { Share("win_post_after", MilestonePicture(finished_lev), RemoveBlocks); }

}  // namespace torvane
