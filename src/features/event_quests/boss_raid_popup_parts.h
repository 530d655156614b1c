#pragma once
#include <functional>
#include <vector>

#include "platform/core/ref_vector.h"
#include "toolkit/zub_button_item.h"
#include "ui/rank/cell_arena_grade.h"

class PopupBase;
namespace platform {
class Node;
class Scale9Sprite;
class ScrollView;
}  // namespace platform

// What the event raid's ranking and reward popups share: the frame with its close button and
// paper, the paper tabs, the static reward lists and the 134-point row lists with their culling.
namespace boss_raid_parts {

constexpr float kRowPitch = 134.0f;
constexpr float kRowHalf = kRowPitch / 2.0f;

struct Frame {
    platform::Scale9Sprite* frame = nullptr;
    platform::Scale9Sprite* paper = nullptr;
};

// The frame centred on the popup, the close button named "close" (no sound) and the paper.
Frame build(PopupBase& popup, const std::function<void()>& close);
// One tab per key on the paper's top edge, tagged with its index.
void buildTabs(platform::Node& paper, const std::vector<const char*>& keys, const ZubNode::ZubButtonItem::Listener& press,
               platform::RefVector<ZubNode::ZubButtonItem>& tabs);
void drawTabs(const platform::RefVector<ZubNode::ZubButtonItem>& tabs, int selectedTab);
// A list filling `size` at `origin` in `parent`, without bounce.
platform::ScrollView* list(platform::Node& parent, const platform::Size& size, const platform::Vec2& origin);
// A reward row of that kind, shown, told its list and added to it; retained by `rows`.
CellArenaGrade* addGradeRow(platform::ScrollView& view, CellArenaGrade::TYPE kind, platform::RefVector<CellArenaGrade>& rows);
// Content height 134 per visible row, scrolled to its top, row i at 67 + 134 i from the top; then
// the rows out of sight are hidden.
void layout(platform::ScrollView& view, const std::vector<platform::Node*>& rows);
// Rows whose centre plus the offset lies below -67 or above the view's height + their height + 10
// are hidden, the others shown; free rows (tag -1) are left alone.
void cull(const platform::ScrollView& view, const std::vector<platform::Node*>& rows);

template <class Row>
std::vector<platform::Node*> nodes(const platform::RefVector<Row>& rows) {
    return {rows.begin(), rows.end()};
}

}  // namespace boss_raid_parts
