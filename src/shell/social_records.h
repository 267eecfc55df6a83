#pragma once

#include <string>
#include <vector>

#include "engine/image.h"

namespace torvane {

// A friend who plays.
struct FriendRow {
  std::string id;
  std::string name;
  std::string picture_url;
  int max_level = 0;   // The highest global level number won; 0 until the server has said.
  Ref<Image> picture;  // Null until it has loaded.
};

// One entry of a level's score list.
struct FriendScore {
  std::string fb_id;
  std::string score;  // As the server sent it.
  double value = 0;   // What the list is ordered by.
};

struct AdvertPage {
  std::string pic;
  std::string text_eng;
  std::string text_ru;
  std::string url_andr;
  std::string url_ios;
};

// The cross-promotion advert, as the server last described it.
struct Advert {
  std::string title;  // Address of the banner.
  std::vector<AdvertPage> pages;
};

// The share offer to come back to once the player has logged in.
enum class DelayedShare { kNone, kWinPost, kWinPostAfter };

}  // namespace torvane
