/*
 * Lays out granted items as a row of pictures and builds the window that announces them.
 * BuildNotice pairs the notice's pictures with their counts, decides which are endless, and passes
 * them to AddItemRow before it adds the button and the message. AddItemRow takes finished
 * captions, so it knows nothing of notices.
 */
#include "shell/notice.h"

namespace torvane {
namespace {

constexpr double kItemStep = 100;
constexpr double kIconCenter = 45;
constexpr double kCaptionY = 110;
constexpr Vec2 kCountAnchor{0.5, 0};

// A matching name marks each item of the notice; a count of 999 marks just its own item, and that
// only under kByNameOrCount.
bool ShowsEndless(const InfoNotify& notice, int count, NoticeStyle::Endless rule) {
  if (rule == NoticeStyle::Endless::kNever) return false;
  if (rule == NoticeStyle::Endless::kByNameOrCount && count == InfoNotify::kEndlessCount) return true;
  return notice.name == InfoNotify::kUnlimitedHearts;
}

}  // namespace

Ref<Panel> AddItemRow(WindowPattern& window, std::span<const RowItem> items, const RowStyle& style) {
  auto row = window.Add<Panel>();
  row->y = style.top;
  // The first centre lies half the row's span left of 0: three items stand at -100, 0 and 100, two
  // at -50 and 50.
  double x = -kItemStep * static_cast<double>(std::ssize(items) - 1) / 2;
  for (const RowItem& item : items) {
    ScaleToWidth(*row->AddPicture(item.picture, {.at = {x, kIconCenter}}), 2 * kIconCenter);
    if (item.endless) {
      row->AddPicture("endless", {.at = {x, kIconCenter}});
    } else {
      const bool on_picture = item.caption_on_picture;
      row->AddLabel(item.caption, {.at = {x, on_picture ? kIconCenter : kCaptionY},
                                   .box = style.caption_box,
                                   .size = style.caption_size,
                                   .anchor = on_picture ? kCenter : style.caption_anchor});
    }
    x += kItemStep;
  }
  if (style.shrink_to_fit) ShrinkToWidth(*row, window.size.x - 60);
  return row;
}

void BuildNotice(WindowPattern& window, const InfoNotify& notice, const NoticeStyle& style) {
  std::vector<RowItem> items;
  for (std::size_t i = 0; i < notice.pics.size(); ++i) {
    // Needs a count for each picture, which InfoNotify::Add sees to.
    const int count = notice.cnts[i];
    items.push_back({notice.pics[i], std::to_string(count), ShowsEndless(notice, count, style.endless)});
  }
  RowStyle row = style.row;
  row.caption_anchor = kCountAnchor;
  AddItemRow(window, items, row);
  window.AddOkButton(style.ok_control, 110);
  window.AddLabel(notice.mes, {.at = {0, -190}, .box = {style.message_width, 150}});
}

}  // namespace torvane
