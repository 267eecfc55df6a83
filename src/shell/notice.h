#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/window_pattern.h"

namespace torvane {

// A notice of granted items, waiting to be shown.
struct InfoNotify {
  // A notice of this name, or an item of this count, shows the endless sign on the screens that have one.
  static constexpr std::string_view kUnlimitedHearts = "UNLIMITED HEARTS";
  static constexpr int kEndlessCount = 999;

  void Add(std::string picture, int count) {
    pics.push_back(std::move(picture));
    cnts.push_back(count);
  }

  std::string mes;
  std::string name;
  std::vector<std::string> pics;
  std::vector<int> cnts;
};

struct RowItem {
  std::string picture;
  std::string caption;   // Under the picture, or on it.
  bool endless = false;  // The endless sign on the picture.
  bool caption_on_picture = false;
};

struct RowStyle {
  Number top = -110;
  Vec2 caption_box{120, 50};
  Number caption_size = 44;
  // The point of the caption's box that lies under the picture's centre, 110 below the top of the row.
  Vec2 caption_anchor = kCenter;
  bool shrink_to_fit = false;
};

// A centred row of pictures, 100 units apart.
Ref<Panel> AddItemRow(WindowPattern& window, std::span<const RowItem> items, const RowStyle& style);

// How a screen shows a notice.
struct NoticeStyle {
  enum class Endless { kNever, kByName, kByNameOrCount };

  RowStyle row;  // The size of the counts, each of which hangs from its top under its icon.
  Endless endless = Endless::kByName;
  Number message_width = 300;
  std::string_view ok_control = "close_notify";
};

void BuildNotice(WindowPattern& window, const InfoNotify& notice, const NoticeStyle& style);

}  // namespace torvane
